/*
 * Keeps a list of the enabled cameras and converts points between world, viewport and screen
 * coordinates. Both screen conversions pass through the normalized viewport, where 0.5, 0.5 is the
 * camera's own position. The enable, disable and destroy hooks maintain the list; allCameras
 * filters and sorts it afresh on each call, and main picks from that result.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Platform.h"

namespace kibo {
namespace {

std::vector<Camera*>& registry() {
    // Never deleted, so a camera destroyed late in program exit can still take itself off the
    // list.
    static auto* list = new std::vector<Camera*>();
    return *list;
}

void unregister(Camera* camera) {
    auto& list = registry();
    list.erase(std::remove(list.begin(), list.end(), camera), list.end());
}

}  // namespace

KIBO_REGISTER_COMPONENT(Camera, "Camera")
void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("rect", &Camera::rect)
        .field("depth", &Camera::depth)
        .field("isMain", &Camera::isMain)
        .field("clearBackground", &Camera::clearBackground);
}

void Camera::onEnable() {
    // Removing first keeps a single entry even if the camera is already listed.
    unregister(this);
    registry().push_back(this);
}
void Camera::onDisable() { unregister(this); }
void Camera::onDestroy() { unregister(this); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : registry())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    // The list is sorted by depth, so the first match has the lowest.
    for (Camera* c : allCameras())
        if (c->isMain) return c;
    return nullptr;
}

Vec2 Camera::screenSize() {
    const Platform& p = Platform::get();
    // At least one pixel each way, so the sizes derived from this do not start from zero.
    return {static_cast<float>(std::max(1, p.screenWidth())), static_cast<float>(std::max(1, p.screenHeight()))};
}

Rect Camera::pixelRect() const {
    Vec2 s = screenSize();
    return {rect.x * s.x, rect.y * s.y, rect.width * s.x, rect.height * s.y};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::pixelsPerUnit() const {
    float size = orthographicSize > 0 ? orthographicSize : 1e-4f;
    // A viewport 1080 pixels high with size 5 shows 10 units, giving 108 pixels per unit.
    return pixelRect().height / (2 * size);
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    Vec3 c = transform().position();
    // The small substitute avoids dividing by zero. With size 5 and aspect 2, halfW is 10, so a
    // point 5 units right of the camera gets x = 5 / 20 + 0.5 = 0.75.
    float halfH = orthographicSize > 0 ? orthographicSize : 1e-4f;
    float halfW = halfH * aspect();
    return {(world.x - c.x) / (2 * halfW) + 0.5f, (world.y - c.y) / (2 * halfH) + 0.5f, world.z - c.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    Vec3 c = transform().position();
    float halfH = orthographicSize;
    float halfW = halfH * aspect();
    return {c.x + (viewport.x - 0.5f) * 2 * halfW, c.y + (viewport.y - 0.5f) * 2 * halfH, c.z + viewport.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 v = worldToViewportPoint(world);
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Rect r = pixelRect();
    // An empty viewport divides by 1 instead of zero.
    float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
    return viewportToWorldPoint({(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z});
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    Vec3 origin = screenToWorldPoint({screen.x, screen.y, 0});
    // Rays of an orthographic camera are parallel: only the origin depends on the screen point,
    // and it lies at the camera's own z.
    return {origin, {0, 0, 1}};
}

Rect Camera::worldRect() const {
    Vec3 lo = viewportToWorldPoint({0, 0, 0});
    Vec3 hi = viewportToWorldPoint({1, 1, 0});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Camera::describeState(nlohmann::json& out) const {
    out["orthographicSize"] = orthographicSize;
    out["rect"] = {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace kibo
