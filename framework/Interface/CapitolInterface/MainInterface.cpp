/*
 * Runs the main screen: it clears the chapter choice, passes volume settings on to the sound
 * layers, and then either starts the introduction or wires up the dialogs. Dialogs opened by the
 * buttons go through open, which uses _activeCanvas to keep one showing at a time. When a dialog
 * closes, a routine turns touch capture back on and may follow up with a message about the videos.
 * The introduction also runs as a routine, since it has to wait for the navigator.
 */
#include "framework/Interface/CapitolInterface/MainInterface.h"

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Data/SettingsFactory.h"
#include "framework/Interface/Android/VideoDownloader.h"
#include "framework/Interface/ProductConfig.h"
#include "framework/Interface/UI/LanguageProvider.h"
#include "framework/Interface/UI/VersionDisplayUtility.h"
#include "framework/Sound/SoundLayer.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Events/MouseEventProccessor.h"
#include "framework/Events/MouseEventSystem.h"
#include "framework/Events/SceneObjectExtension.h"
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
        .field("settingsCanvas", &MainInterface::settingsCanvas)
        .field("messageBox", &MainInterface::messageBox)
        .field("cuprinsCanvas", &MainInterface::cuprinsCanvas)
        .field("versionIndicator", &MainInterface::versionIndicator)
        .field("introIsOffline", &MainInterface::introIsOffline);
}

void MainInterface::onCreate() {
    // CapButton reads this static when the introduction button is tapped, so it must be set before
    // then.
    CapButton::isIntroOffline = introIsOffline;
    settings = KiboUtils::Data::SettingsFactory::Settings();
    // Forgets the chapter of an earlier visit; CapButton sets a new index when a chapter is
    // tapped.
    ActionList::currentChapterIndex = -1;
    if (ProductConfig* config = ProductConfig::getInstance(); config && config->showVersionText) UI::VersionDisplayUtility::ShowAppVersion();
    // Settings can be null, in which case volume changes are not followed and onDestroy has
    // nothing to unsubscribe.
    if (settings)
        settingsSubscription = settings->SettingsChanged().subscribe([this](KiboUtils::Data::SettingsType type) { settingsChange(type); });
}

void MainInterface::onDestroy() {
    // The callback captures this object, so a settings change after its destruction would
    // otherwise call into freed memory.
    if (settings) settings->SettingsChanged().unsubscribe(settingsSubscription);
}

void MainInterface::settingsChange(KiboUtils::Data::SettingsType type) {
    using KiboUtils::Data::SettingsType;
    using Sound::SoundManager;
    const char* layer = type == SettingsType::BACKGROUND_VOLUME ? SoundManager::BACKGROUND
                        : type == SettingsType::SFX_VOLUME      ? SoundManager::SFX
                        : type == SettingsType::VOICE_VOLUME    ? SoundManager::VOICE
                                                                : nullptr;
    if (!layer || !settings) return;
    // Past the check above only the three volume types remain, so the last branch can only mean
    // VOICE_VOLUME.
    const float volume = type == SettingsType::BACKGROUND_VOLUME ? settings->backgroundVolume()
                         : type == SettingsType::SFX_VOLUME      ? settings->sfxVolume()
                                                                 : settings->voiceVolume();
    // A layer that is not found is passed over without an error.
    if (auto found = SoundManager::getInstance()->getLayerByName(layer)) found->setVolume(volume);
}

void MainInterface::onStart() {
    Navigator::getInstance();
    if (versionIndicator) {
        kibo::Console::warning("Version indicator is deprecated, please remove it from the scene.");
        versionIndicator->setActive(false);
    }
    // The dialogs stay unwired here because the introduction leads to another scene. Its request
    // names "Interface" as the place to return to, and by then the played flag is set, so that
    // visit goes on to wireDialogs.
    if (!playedIntro() && hasIntro) {
        openIntro();
        return;
    }
    wireDialogs();
}

void MainInterface::wireDialogs() {
    using KiboUtils::Events::MouseEventSystem;
    using KiboUtils::Events::MouseEventType;
    using KiboUtils::Events::SceneObjectExtension;
    auto closed = [this](UI::InterfaceCanvasElement* element) { uiElementClosed(element); };
    // Wired only as a pair: without its canvas the settings button gets no click handler.
    if (settingsButton && settingsCanvas) {
        SceneObjectExtension::GetOrAddComponent<MouseEventSystem>(*settingsButton)
            ->subscribe([this](kibo::SceneObject* t, MouseEventType type) { settingsButtonClick(t, type); });
        settingsCanvas->ElementClosed.subscribe(closed);
    }
    // Independent of cuprinsButton, so closing the dialog is handled even in a scene without that
    // button.
    if (cuprinsCanvas) cuprinsCanvas->ElementClosed.subscribe(closed);
    if (cuprinsButton)
        SceneObjectExtension::GetOrAddComponent<MouseEventSystem>(*cuprinsButton)
            ->subscribe([this](kibo::SceneObject* t, MouseEventType type) { cuprinsClicked(t, type); });
}

void MainInterface::open(UI::InterfaceCanvasElement* dialog) {
    if (!dialog) return;
    // Asking for the dialog that is already active switches it off and then activates it afresh.
    if (auto* open = _activeCanvas.get()) open->sceneObject().setActive(false);
    _activeCanvas = kibo::Ref<UI::InterfaceCanvasElement>(dialog);
    dialog->Activate();
}

void MainInterface::settingsButtonClick(kibo::SceneObject*, KiboUtils::Events::MouseEventType type) {
    if (type == KiboUtils::Events::MouseEventType::CLICK) open(settingsCanvas.get());
}

void MainInterface::cuprinsClicked(kibo::SceneObject*, KiboUtils::Events::MouseEventType type) {
    if (type == KiboUtils::Events::MouseEventType::CLICK) open(cuprinsCanvas.get());
}

void MainInterface::uiElementClosed(UI::InterfaceCanvasElement*) { startRoutine(restoreTouchesAfterClose()); }

// Touch capture comes back only after two ends of frame, not in the frame in which the dialog
// closed. The active dialog is forgotten before the message box may take its place.
kibo::Routine MainInterface::restoreTouchesAfterClose() {
    co_await kibo::EndOfFrame{};
    co_await kibo::EndOfFrame{};
    KiboUtils::Events::MouseEventProccessor::Instance()->captureEvents(true);
    _activeCanvas.reset();
    // VideoDownloader leaves VideoState at its first value, so while nothing else changes it, the
    // offline storage setting decides whether the message follows, provided there is a message
    // box.
    if (Android::VideoDownloader::VideoState == Android::VideoDownloader::State::CEHCK_NOT_RUN && settings &&
        settings->OfflineVideoStorage() && messageBox) {
        // Recorded by hand because open calls Activate without arguments, while the message box is
        // given its type and text here. A dialog opened next will then switch the box off.
        _activeCanvas = kibo::Ref<UI::InterfaceCanvasElement>(messageBox.get());
        messageBox->Activate(UI::MessageBoxType::OK, UI::LanguageProvider::currentLanguage().getText("VIDEO_CEHCK_NOT_RUN"), 0);
    }
}

void MainInterface::openIntro() { startRoutine(openIntroWhenIdle()); }

// Checks the navigator again at each end of frame, so the movie is requested only once no load is
// running.
kibo::Routine MainInterface::openIntroWhenIdle() {
    while (Navigator::getInstance().isLoading()) co_await kibo::EndOfFrame{};
    // Both conditions count: on a platform that is not mobile the type is NORMAL even with
    // introIsOffline set.
    const bool packaged = kibo::Platform::get().isMobile() && introIsOffline;
    // The request has to be pending before the navigation to the movie is raised.
    requestIntroMovie(packaged ? Video::MovieType::STREAMING_ASSETS : Video::MovieType::NORMAL);
    // Stored before the video starts, so an introduction that is broken off counts as played and
    // does not start by itself again.
    setPlayedIntro(true);
    raiseNavigationStart(Events::NavigationTargetType::MOVIE, "intro");
}

}  // namespace KiboUtils::Interface::CapitolInterface
