#pragma once
// The orthographic camera: `orthographicSize` is half the height it sees, in world units; the
// viewport is the normalized part of the screen it draws into (x, y from the bottom left). Screen
// points are pixels with the origin at the bottom left, as engine/input reports them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Math.h"
#include "engine/runtime/ScreenProjection.h"

namespace kibo {

class Camera : public Component {
    KIBO_COMPONENT(Camera)
public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Normalized viewport rectangle.
    Rect rect{0, 0, 1, 1};
    // Cameras draw in order of depth (lower first); the main camera is the enabled one with `isMain`
    // and the lowest depth.
    float depth = -1;
    bool isMain = true;
    bool clearBackground = true;

    // The main camera, or nullptr when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in drawing order.
    static std::vector<Camera*> allCameras();

    // The size of the whole screen (window or headless screen) in pixels.
    static Vec2 screenSize();
    // The viewport in screen pixels.
    Rect pixelRect() const;
    float aspect() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;

    Vec3 worldToScreenPoint(Vec3 world) const;
    // The screen point's z is the distance in front of the camera.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Ray screenPointToRay(Vec2 screen) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    // The world rectangle the camera sees.
    Rect worldRect() const;

    void describeState(nlohmann::json& out) const override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace kibo
