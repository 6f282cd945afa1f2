#include "framework/Interface/CapitolInterface/MainInterface.h"

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Interface/CapitolInterface/CapButton.h"
#include "framework/Interface/CapitolInterface/IntroVideo.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"
#include "framework/Interface/NavigationRequest.h"
#include "framework/Interface/Navigation/Navigator.h"

namespace KiboUtils::Interface::CapitolInterface {

using InterfacePlayList::ActionList;
using Navigation::Navigator;

KIBO_REGISTER_COMPONENT(MainInterface, "MainInterface")

void MainInterface::describe(kibo::TypeBuilder<MainInterface>& t) {
    t.field("hasIntro", &MainInterface::hasIntro)
        .field("cuprinsButton", &MainInterface::cuprinsButton)
        .field("settingsButton", &MainInterface::settingsButton)
        .field("versionIndicator", &MainInterface::versionIndicator)
        .field("introIsOffline", &MainInterface::introIsOffline);
}

void MainInterface::onCreate() {
    CapButton::isIntroOffline = introIsOffline;
    ActionList::currentChapterIndex = -1;
}

void MainInterface::onStart() {
    Navigator::getInstance();
    if (versionIndicator) {
        kibo::Console::warning("Version indicator is deprecated, please remove it from the scene.");
        versionIndicator->setActive(false);
    }
    if (!playedIntro() && hasIntro) {
        openIntro();
        return;
    }
}

void MainInterface::openIntro() { startRoutine(openIntroWhenIdle()); }

kibo::Routine MainInterface::openIntroWhenIdle() {
    while (Navigator::getInstance().isLoading()) co_await kibo::EndOfFrame{};
    const bool packaged = kibo::Platform::get().isMobile() && introIsOffline;
    requestIntroMovie(packaged ? Video::MovieType::STREAMING_ASSETS : Video::MovieType::NORMAL);
    setPlayedIntro(true);
    raiseNavigationStart(Events::NavigationTargetType::MOVIE, "intro");
}

}  // namespace KiboUtils::Interface::CapitolInterface
