/*
 * Routes world and screen conversions to the installed projection, with a fixed orthographic view
 * behind it. Each of the two functions falls back by itself, so an installed pair may be half
 * default.
 */
#include "engine/runtime/ScreenProjection.h"

namespace kibo {
namespace {

constexpr Vec2 kReferenceScreen{1920, 1080};
constexpr float kReferenceHalfHeight = 5.4f;
constexpr float kPixelsPerUnit = kReferenceScreen.y / (2 * kReferenceHalfHeight);

ScreenProjection& projection() {
    static auto* current = new ScreenProjection();
    return *current;
}

}  // namespace

void setScreenProjection(ScreenProjection p) { projection() = std::move(p); }

// World (1, 2) lands on 1 * 100 + 960 = 1060 and 2 * 100 + 540 = 740.
Vec2 defaultWorldToScreen(Vec3 world) { return world.xy() * kPixelsPerUnit + kReferenceScreen * 0.5f; }

Ray defaultScreenPointToRay(Vec2 screen) {
    // Undoes defaultWorldToScreen: (1060, 740) gives (1, 2) again. Depth is lost, so the ray
    // starts at z = -10 and runs along +z.
    Vec2 p = (screen - kReferenceScreen * 0.5f) / kPixelsPerUnit;
    return {Vec3{p.x, p.y, -10}, Vec3{0, 0, 1}};
}

Vec2 worldToScreen(Vec3 world) {
    if (projection().worldToScreen) return projection().worldToScreen(world);
    return defaultWorldToScreen(world);
}

Ray screenPointToRay(Vec2 screen) {
    if (projection().screenPointToRay) return projection().screenPointToRay(screen);
    return defaultScreenPointToRay(screen);
}

Vec2 screenToWorld(Vec2 screen) { return screenPointToRay(screen).origin.xy(); }

}  // namespace kibo
