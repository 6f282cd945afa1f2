#include "engine/runtime/ScreenProjection.h"

namespace kibo {
namespace {

ScreenProjection& projection() {
    static auto* current = new ScreenProjection();
    return *current;
}

}  // namespace

void setScreenProjection(ScreenProjection p) { projection() = std::move(p); }

Vec2 worldToScreen(Vec3 world) {
    if (projection().worldToScreen) return projection().worldToScreen(world);
    return world.xy();
}

Ray screenPointToRay(Vec2 screen) {
    if (projection().screenPointToRay) return projection().screenPointToRay(screen);
    return {Vec3{screen.x, screen.y, -10}, Vec3{0, 0, 1}};
}

}  // namespace kibo
