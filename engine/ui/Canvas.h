#pragma once
// The root of an interface: its elements are laid out in canvas units and drawn in hierarchy order.
//   ScreenSpaceOverlay  over the whole screen, after the world; units scaled from the reference
//                       resolution (1920x1080) to fit the screen;
//   ScreenSpaceCamera   the same inside the camera's viewport, sorted with the world's renderers;
//   WorldSpace          placed by the canvas object's transform (one canvas unit is one local unit)
//                       and seen through the camera.

#include <optional>
#include <vector>

#include "engine/core/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace kibo {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

template <>
struct EnumNames<RenderMode> {
    static constexpr std::pair<RenderMode, const char*> names[] = {{RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                                                                   {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
                                                                   {RenderMode::WorldSpace, "WorldSpace"}};
};

class Canvas : public Renderer {
    KIBO_COMPONENT(Canvas)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vec2 referenceResolution{1920, 1080};
    // The camera of camera and world canvases; none: the main camera.
    Ref<Camera> worldCamera;

    const Camera* camera() const;
    // The canvas's own rectangle in canvas units.
    Rect canvasRect() const;
    // Screen pixels per canvas unit.
    float pixelsPerUnit() const;
    Vec2 toScreen(Vec2 canvasPoint) const;
    Rect toScreen(Rect canvasRect) const;

    // An element's rectangle in canvas units, or nothing when it is not below this canvas.
    std::optional<Rect> rectOf(const SceneObject& element) const;
    std::optional<Rect> screenRectOf(const SceneObject& element) const;

    struct Placed {
        Graphic* graphic;
        Rect screenRect;
    };
    // Every active, enabled graphic below the canvas in drawing order (later ones are in front).
    std::vector<Placed> graphics() const;

    bool drawnInWorld() const override { return renderMode != RenderMode::ScreenSpaceOverlay; }
    void draw(Painter& painter) override;

    // The canvas an element belongs to (nearest above it, itself included).
    static Canvas* of(const SceneObject& element);
    // Every active canvas, front first (the order in which the pointer meets them).
    static std::vector<Canvas*> frontToBack();

private:
    Rect area() const;
    void collect(const SceneObject& object, Rect rect, std::vector<Placed>& out) const;
    mutable const Camera* drawingCamera_ = nullptr;
};

}  // namespace kibo
