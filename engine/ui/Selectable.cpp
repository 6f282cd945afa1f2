/*
 * Picks the graphic's tint in each late update from flags set by pointer events, and takes it back
 * on disable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace kibo {

void Selectable::describe(TypeBuilder<Selectable>& t) {
    t.field("interactable", &Selectable::interactable)
        .field("targetGraphic", &Selectable::targetGraphic)
        .field("normalColor", &Selectable::normalColor)
        .field("highlightedColor", &Selectable::highlightedColor)
        .field("pressedColor", &Selectable::pressedColor)
        .field("disabledColor", &Selectable::disabledColor);
}

void Selectable::lateUpdate() {
    Graphic* target = targetGraphic.get();
    if (!target) target = getComponent<Graphic>();
    if (!target) return;
    // The order matters: disabled wins over the pointer, and a pressed element shows the pressed
    // colour only while the pointer is inside.
    if (!interactable) target->setStateTint(disabledColor);
    else if (pressed_ && pointerInside_) target->setStateTint(pressedColor);
    else if (pointerInside_) target->setStateTint(highlightedColor);
    else target->setStateTint(normalColor);
}

void Selectable::onDisable() {
    // Disabled handlers are skipped by the event system, so the exit or up that would clear these
    // flags would not arrive.
    pressed_ = pointerInside_ = false;
    Graphic* target = targetGraphic.get();
    if (!target) target = getComponent<Graphic>();
    if (target) target->setStateTint(Color::white());
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &sceneObject())
        es->setSelectedGameObject(nullptr);
}

}  // namespace kibo
