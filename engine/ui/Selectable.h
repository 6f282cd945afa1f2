#pragma once
// An element that can be selected (the event system's current selection) and switched off. Its
// target graphic (by default the graphic on its object) is tinted by its state.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace kibo {

class Selectable : public Component, public PointerHandler {
    KIBO_COMPONENT(Selectable)
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
    bool isPointerInside() const { return pointerInside_; }
    bool isPressed() const { return pressed_; }

    // Selection changes from the event system.
    virtual void onSelect() {}
    virtual void onDeselect() {}

    void onPointerEnter(const PointerEventData&) override { pointerInside_ = true; }
    void onPointerExit(const PointerEventData&) override { pointerInside_ = false; }
    void onPointerDown(const PointerEventData&) override { pressed_ = true; }
    void onPointerUp(const PointerEventData&) override { pressed_ = false; }

protected:
    void onDisable() override;
    void lateUpdate() override;

private:
    bool pointerInside_ = false;
    bool pressed_ = false;
};

}  // namespace kibo
