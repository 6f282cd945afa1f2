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

Vec2 worldToScreen(Vec3 world) {
    if (projection().worldToScreen) return projection().worldToScreen(world);
    return world.xy() * kPixelsPerUnit + kReferenceScreen * 0.5f;
}

Vec2 screenToWorld(Vec2 screen) {
    if (projection().screenToWorld) return projection().screenToWorld(screen);
    return (screen - kReferenceScreen * 0.5f) / kPixelsPerUnit;
}

}  // namespace kibo
