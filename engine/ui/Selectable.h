#pragma once
// An element that can be selected (the event system's current selection) and switched off.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerHandler.h"

namespace kibo {

class Selectable : public Component, public PointerHandler {
    KIBO_COMPONENT(Selectable)
public:
    bool interactable = true;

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

private:
    bool pointerInside_ = false;
    bool pressed_ = false;
};

}  // namespace kibo
