#include "engine/ui/Selectable.h"

#include "engine/ui/EventSystem.h"

namespace kibo {

void Selectable::describe(TypeBuilder<Selectable>& t) { t.field("interactable", &Selectable::interactable); }

void Selectable::onDisable() {
    pressed_ = pointerInside_ = false;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &sceneObject())
        es->setSelectedGameObject(nullptr);
}

}  // namespace kibo
