/*
 * Raises onClick for a pointer click, but only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(Button, "Button")
void Button::describe(TypeBuilder<Button>& t) { t.base<Selectable>(); }

void Button::onPointerClick(const PointerEventData&) {
    if (isInteractable()) onClick.raise();
}

}  // namespace kibo
