/*
 * Makes a chapter button react to a tap and turns the name of its object into a destination.
 * onStart subscribes openCap to mouse events when there are sprites, or else to the UI button.
 * openCap first stores what the next scene needs, a movie request or the chapter index, and only
 * then raises the navigation event.
 */
#include "framework/Interface/CapitolInterface/CapButton.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "framework/Common/StringUtils.h"
#include "framework/Events/MouseEventProccessor.h"
#include "framework/Events/MouseEventSystem.h"
#include "framework/Events/SceneObjectExtension.h"
#include "framework/Interface/CapitolInterface/IntroVideo.h"
#include "framework/Interface/NavigationRequest.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"

namespace KiboUtils::Interface::CapitolInterface {

using KiboUtils::Events::MouseEventType;
using Interface::Events::NavigationTargetType;
using InterfacePlayList::ActionList;

KIBO_REGISTER_COMPONENT(CapButton, "CapButton")

void CapButton::describe(kibo::TypeBuilder<CapButton>&) {}

void CapButton::onStart() {
    // Sprites take precedence: an object that has both sprites and a UI button listens to mouse
    // events alone.
    if (!sceneObject().getComponentsInChildren<kibo::SpriteRenderer>(true).empty()) {
        mouseEventSystem = KiboUtils::Events::SceneObjectExtension::GetOrAddComponent<KiboUtils::Events::MouseEventSystem>(sceneObject());
        KiboUtils::Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
        mouseEventSystem->subscribe([this](kibo::SceneObject*, MouseEventType type) {
            if (type == MouseEventType::CLICK) openCap();
        });
    } else if (auto* button = sceneObject().getComponent<kibo::Button>()) {
        button->onClick.subscribe([this] { openCap(); });
    } else {
        kibo::Console::error("Chapter button \"" + sceneObject().path() + "\" has neither sprites nor a button to tap.");
    }
}

void CapButton::openCap() {
    const std::string& name = sceneObject().name();
    if (name == "intro") {
        // The flag is static; MainInterface copies it from its own scene field when it is created.
        requestIntroMovie(isIntroOffline ? Video::MovieType::STREAMING_ASSETS : Video::MovieType::NORMAL);
        raiseNavigationStart(NavigationTargetType::MOVIE);
        return;
    }
    std::string number = name;
    // Removes "cap" wherever it stands: "cap3" leaves "3", and an object named just "3" is
    // accepted too.
    for (std::size_t at; (at = number.find("cap")) != std::string::npos;) number.erase(at, 3);
    std::optional<int> chapter = Common::StringUtils::TryParseInt(number);
    if (!chapter || *chapter < 1) {
        kibo::Console::error("Chapter button \"" + name + "\" is not named cap followed by the chapter number.");
        return;
    }
    // Names count from 1 and the index from 0, so "cap3" stores 2. This comes before the chapter's
    // list is fetched.
    ActionList::currentChapterIndex = *chapter - 1;
    if (ActionList* list = ActionList::currentChapter())
        list->Reset();
    else
        kibo::Console::error("There is no play list for chapter " + std::to_string(*chapter) + ".");
    // Reached with or without a play list, since a missing one is only logged.
    raiseNavigationStart(NavigationTargetType::CAPITOL);
}

}  // namespace KiboUtils::Interface::CapitolInterface
