/*
 * Adds a mouse event source to its own object on start and answers an accepted click by loading
 * the Interface_Capitol scene.
 */
#include "framework/Interface/FrenchGameCloseButton.h"

#include "engine/core/SceneObject.h"
#include "framework/Events/MouseEventSystem.h"
#include "framework/Interface/Navigation/Navigator.h"

namespace KiboUtils::Interface {

using KiboUtils::Events::MouseEventType;

KIBO_REGISTER_COMPONENT(FrenchGameCloseButton, "FrenchGameCloseButton")

void FrenchGameCloseButton::describe(kibo::TypeBuilder<FrenchGameCloseButton>& t) {
    t.field("canClick", &FrenchGameCloseButton::canClick);
}

void FrenchGameCloseButton::onStart() {
    sceneObject().addComponent<KiboUtils::Events::MouseEventSystem>()->subscribe([this](kibo::SceneObject*, MouseEventType type) {
        if (type != MouseEventType::CLICK || !canClick) return;
        // Cleared before the load, so that further clicks during the scene change do not request
        // it again.
        canClick = false;
        Navigation::Navigator::getInstance().LoadLevel("Interface_Capitol");
    });
}

}  // namespace KiboUtils::Interface
