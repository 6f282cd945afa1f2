/*
 * Carries start-up through a chain in which each stage starts the next. Hooks registered during
 * static initialisation run ahead of the first scene; onCreate then adds the services component
 * and waits for its completion signal. That signal starts a routine which installs the settings,
 * hands over the loading screen, applies the stored values and opens the logo video.
 */
#include "framework/Interface/GlobalInit.h"

#include "framework/Interface/Video/FullscreenPlayer.h"
#include "framework/Interface/Video/MovieConfig.h"
#include "framework/Visual/FadeScreen/LoadingScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"
#include "framework/Common/Logging/KIBOLogger.h"
#include "framework/Common/ThreadTracker/MainThreadTracker.h"
#include "framework/Data/SettingsFactory.h"
#include "framework/Interface/Data/SaveDataManager.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Sound/SoundLayer.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Interface/ServicesInit.h"

namespace KiboUtils::Interface {

KIBO_REGISTER_COMPONENT(GlobalInit, "GlobalInit")

namespace {

// The engine calls these before the first scene of every run: the log file then holds the console
// lines of the whole start-up.
const bool startupHooks = [] {
    kibo::Application::addGlobalStartupHook([](kibo::Application&, kibo::Engine&) { Common::Logging::KIBOLogger::Init(); });
    kibo::Application::addGlobalStartupHook([](kibo::Application&, kibo::Engine&) { AndroidInit::DisableAnalytcs(); });
    // The value itself is not used: initialising this constant is what runs the lambda and so
    // registers the hooks.
    return true;
}();

}  // namespace

void AndroidInit::DisableAnalytcs() {
    kibo::Platform& platform = kibo::Platform::get();
    platform.setAnalyticsEnabled(false);
    platform.setAnalyticsInitializeOnStartup(false);
}

void GlobalInit::describe(kibo::TypeBuilder<GlobalInit>& t) {
    t.field("loadingScreenTemplate", &GlobalInit::loadingScreenTemplate);
}

void GlobalInit::onCreate() {
    Common::Logging::KIBOLogger::Init();
    kibo::Platform::get().setRunInBackground(true);
    sceneObject().addComponent<Common::ThreadTracker::MainThreadTracker>();
    auto* services = sceneObject().addComponent<ServicesInit>();
    // The rest of start-up hangs on this signal: until it fires, no settings are installed and no
    // logo is opened.
    services->ServicesInitComplete.subscribe([this](bool result) { OnServicesInitComplete(result); });
}

void GlobalInit::OnServicesInitComplete(bool result) {
    // The result is only logged; start-up goes on in the same way for true and false.
    kibo::Console::log(result ? "True" : "False");
    Video::FullscreenPlayer::isDebug = false;
    kibo::Platform::get().setSleepTimeout(kibo::Platform::kNeverSleep);
    startRoutine(DoGlobalInit());
}

kibo::Routine GlobalInit::DoGlobalInit() {
    // Puts the remaining steps off until the frame has ended, so they do not run inside the
    // services' callback.
    co_await kibo::EndOfFrame{};
    // Must come before applyStoredSettings, which reads the settings through the factory and does
    // nothing when none are installed.
    installSettings();
    Navigation::Navigator::getInstance().setLoadingScreenTemplate<Visual::FadeScreen::LoadingScreen>(loadingScreenTemplate);
    applyStoredSettings();
    kibo::Console::log("Client has right version.");
    openLogo();
}

void GlobalInit::installSettings() {
    try {
        Data::SaveDataManager& manager = Data::SaveDataManager::getInstance();
        // Settings that are already installed are kept, so calling this again does not replace
        // them.
        if (!KiboUtils::Data::SettingsFactory::Settings()) KiboUtils::Data::SettingsFactory::SetSettingsReference(&manager);
    } catch (const std::exception& e) {
        // A failure is logged and not passed on, so the routine still reaches the logo; the engine
        // then keeps its current quality and volumes.
        kibo::Console::error(std::string("The settings could not be opened: ") + e.what());
    }
}

void GlobalInit::applyStoredSettings() {
    KiboUtils::Data::ISettings* settings = KiboUtils::Data::SettingsFactory::Settings();
    if (!settings) return;
    kibo::Platform& platform = kibo::Platform::get();
    const int stored = settings->QualityLevel();
    // The stored level is an index into the platform's list. With three levels, 0 to 2 are
    // accepted, while -1 or 3 leaves the current level alone. A level equal to the current one is
    // not set again.
    if (platform.qualityLevel() != stored && stored >= 0 && stored < static_cast<int>(platform.qualityLevels().size()))
        platform.setQualityLevel(stored);
    auto sound = Sound::SoundManager::getInstance();
    const std::pair<const char*, float> volumes[] = {{Sound::SoundManager::BACKGROUND, settings->backgroundVolume()},
                                                     {Sound::SoundManager::SFX, settings->sfxVolume()},
                                                     {Sound::SoundManager::VOICE, settings->voiceVolume()}};
    // A layer the sound manager does not find is skipped, and the other volumes are still applied.
    for (const auto& [layer, volume] : volumes)
        if (auto found = sound->getLayerByName(layer)) found->setVolume(volume);
}

void GlobalInit::openLogo() {
    // The video request is created first, then the player scene is loaded.
    Video::MovieConfig::Create("logo.mp4", "Interface", "Interface", false, true, false, false, false,
                               Video::MovieType::FORCED_TEMP_FILE, true);
    Navigation::Navigator::getInstance().LoadLevel("VideoPlayer");
}

}  // namespace KiboUtils::Interface
