#pragma once
// Routes the pointer (the mouse, or the first touch) to interface elements at the input stage, before
// any component's update: hover enter/exit, press, drag, release and click, the current selection,
// and typed text for the selected input field. Elements take the pointer before the scene's
// colliders: see pointerCaptured() and engine/runtime/PointerCapture.h.

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerHandler.h"

namespace kibo {

class Graphic;

class EventSystem : public EngineSystem {
public:
    EventSystem();
    int order() const override { return -50; }  // after the input system
    void readInput(Engine& engine) override;
    void sceneChanged(Engine& engine) override;

    static EventSystem* current();

    SceneObject* currentSelectedGameObject() const { return selected_.get(); }
    void setSelectedGameObject(SceneObject* object);

    // The topmost pointer target at a screen point (a graphic with raycastTarget), or nullptr.
    static Graphic* raycast(Vec2 screenPoint);
    // An element lies under the pointer now.
    bool isPointerOverGameObject() const { return hovered_.get() != nullptr; }
    // An element took the press that began this frame, or holds the press in progress.
    bool pointerCaptured() const { return pressTaken_; }
    SceneObject* hoveredObject() const { return hovered_.get(); }

private:
    void updateHover(SceneObject* hit, const PointerEventData& data);
    void press(SceneObject* hit, PointerEventData& data);
    void release(SceneObject* hit, PointerEventData& data);

    Ref<SceneObject> hovered_;
    std::vector<Ref<SceneObject>> hoverChain_;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> selected_;
    bool wasDown_ = false;
    bool pressTaken_ = false;
    Vec2 lastPosition_;
    Vec2 pressPosition_;
};

}  // namespace kibo
