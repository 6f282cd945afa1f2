/*
 * Connects two outro buttons to navigation: one leads to the chapter interface, the other rebuilds
 * the scene name of the last game and loads it again. Both end in goTo, which sets the navigation
 * target type before it asks the navigator to load. The two static indices have to be set before a
 * restart; their initial zeros would give cap0game0.
 */
#include "framework/Interface/Scorekeeping/GameControl.h"

#include "engine/core/Engine.h"
#include "engine/platform/Console.h"
#include "framework/Events/MouseEventSystem.h"
#include "framework/Events/SceneObjectExtension.h"
#include "framework/Interface/Navigation/Navigator.h"

namespace KiboUtils::Interface::Scorekeeping {

KIBO_REGISTER_COMPONENT(GameControl, "GameControl")

void GameControl::describe(kibo::TypeBuilder<GameControl>& t) {
    t.field("continueButton", &GameControl::continueButton).field("restartButton", &GameControl::restartButton);
}

void GameControl::onCreate() {
    using ::KiboUtils::Events::MouseEventSystem;
    using ::KiboUtils::Events::SceneObjectExtension;
    kibo::Ref<GameControl> self(this);
    // Taking the handler as a member pointer lets both buttons share the missing-button check and
    // the subscription. A button that is not set is reported, and the other is still connected.
    auto listen = [&](const kibo::Ref<kibo::SceneObject>& button, void (GameControl::*handler)(kibo::SceneObject*, ::KiboUtils::Events::MouseEventType),
                      const char* field) {
        if (!button) {
            kibo::Console::error("GameControl on \"" + sceneObject().path() + "\" has no " + field + ".");
            return;
        }
        SceneObjectExtension::GetOrAddComponent<MouseEventSystem>(*button)->subscribe(
            [self, handler](kibo::SceneObject* target, ::KiboUtils::Events::MouseEventType type) {
                // The component is looked up anew for each event, and the event is dropped when it
                // is gone.
                if (GameControl* control = self.get()) (control->*handler)(target, type);
            });
    };
    listen(continueButton, &GameControl::continueClicked, "continueButton");
    listen(restartButton, &GameControl::restartClicked, "restartButton");
}

void GameControl::goTo(const std::string& scene) {
    Navigation::Navigator& navigator = Navigation::Navigator::getInstance();
    // An existing parameter object is changed in place and keeps its other values; a new one is
    // made when there is none. This has to precede LoadLevel, so that the load begins with the
    // CAPITOL target type.
    if (navigator.currentNavParam)
        navigator.currentNavParam->targetType = Events::NavigationTargetType::CAPITOL;
    else
        navigator.currentNavParam = std::make_shared<Events::NavigationEventParams>(
            Events::EventType::START, Events::NavigationTargetType::CAPITOL, "");
    navigator.LoadLevel(scene);
}

void GameControl::continueClicked(kibo::SceneObject*, ::KiboUtils::Events::MouseEventType type) {
    if (type == ::KiboUtils::Events::MouseEventType::CLICK) goTo("Interface_Capitol");
}

void GameControl::restartClicked(kibo::SceneObject*, ::KiboUtils::Events::MouseEventType type) {
    if (type != ::KiboUtils::Events::MouseEventType::CLICK) return;
    const std::string scene = "cap" + std::to_string(lastOutroCapIndex) + "game" + std::to_string(lastOutroGameIndex);
    // Checked before goTo, so indices that match no scene leave the navigation parameters
    // untouched and the player on the current screen.
    if (!kibo::Engine::get().sceneExists(scene)) {
        kibo::Console::error("Cannot restart the game: there is no scene " + scene + ".");
        return;
    }
    goTo(scene);
}

}  // namespace KiboUtils::Interface::Scorekeeping
