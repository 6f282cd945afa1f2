#include "framework/Interface/NavigationRequest.h"

#include "framework/Interface/Events/NavigationEventSystem.h"
#include "framework/Interface/Navigation/Navigator.h"

namespace KiboUtils::Interface {

void raiseNavigationStart(Events::NavigationTargetType target, std::string navigationTarget) {
    // The navigator listens to the current scene's events once it has been fetched in this scene.
    Navigation::Navigator::getInstance();
    Events::NavigationEventSystem::getInstance().dispatchNavivigationStartEvent(
        std::make_shared<Events::NavigationEventParams>(Events::EventType::START, target, std::move(navigationTarget)));
}

}  // namespace KiboUtils::Interface
