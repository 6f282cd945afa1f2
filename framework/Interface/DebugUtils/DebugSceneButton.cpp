/*
 * Uses the object's name both as the label and as the scene to load on a click.
 */
#include "framework/Interface/DebugUtils/DebugSceneButton.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace KiboUtils::Interface::DebugUtils {

KIBO_REGISTER_COMPONENT(DebugSceneButton, "DebugSceneButton")

void DebugSceneButton::describe(kibo::TypeBuilder<DebugSceneButton>&) {}

void DebugSceneButton::onCreate() {
    const std::string scene = sceneObject().name();
    if (!sceneObject().children().empty()) {
        // Only the first child is considered as the label, and a Text on it takes precedence over
        // a TextRenderer. Without either, the button still works.
        kibo::SceneObject& label = *sceneObject().children().front();
        if (auto* text = label.getComponent<kibo::Text>())
            text->text = scene;
        else if (auto* worldText = label.getComponent<kibo::TextRenderer>())
            worldText->text = scene;
    }
    auto* button = sceneObject().getComponent<kibo::Button>();
    if (!button) {
        kibo::Console::error("DebugSceneButton on \"" + sceneObject().path() + "\" has no button to listen to.");
        return;
    }
    // The handler holds its own copy of the name, so renaming the object later does not change the
    // target scene.
    button->onClick.subscribe([scene] { kibo::Engine::get().loadScene(scene); });
}

}  // namespace KiboUtils::Interface::DebugUtils
