#include "framework/Interface/GlobalInit.h"

#include "framework/Interface/Video/MovieConfig.h"
#include "framework/Visual/FadeScreen/LoadingScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"
#include "framework/Common/Logging/KIBOLogger.h"
#include "framework/Common/ThreadTracker/MainThreadTracker.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Interface/ServicesInit.h"

namespace KiboUtils::Interface {

KIBO_REGISTER_COMPONENT(GlobalInit, "GlobalInit")

namespace {

// The engine calls these before the first scene of every run: the log file then holds the console
// lines of the whole start-up.
const bool startupHooks = [] {
    kibo::Application::addGlobalStartupHook([](kibo::Application&, kibo::Engine&) { Common::Logging::KIBOLogger::Init(); });
    kibo::Application::addGlobalStartupHook([](kibo::Application&, kibo::Engine&) { AndroidInit::DisableAnalytcs(); });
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
    services->ServicesInitComplete.subscribe([this](bool result) { OnServicesInitComplete(result); });
}

void GlobalInit::OnServicesInitComplete(bool result) {
    kibo::Console::log(result ? "True" : "False");
    kibo::Platform::get().setSleepTimeout(kibo::Platform::kNeverSleep);
    startRoutine(DoGlobalInit());
}

kibo::Routine GlobalInit::DoGlobalInit() {
    co_await kibo::EndOfFrame{};
    Navigation::Navigator::getInstance().setLoadingScreenTemplate<Visual::FadeScreen::LoadingScreen>(loadingScreenTemplate);
    kibo::Console::log("Client has right version.");
    openLogo();
}

void GlobalInit::openLogo() {
    Video::MovieConfig::Create("logo.mp4", "Interface", "Interface", false, true, false, false, false,
                               Video::MovieType::FORCED_TEMP_FILE, true);
    Navigation::Navigator::getInstance().LoadLevel("VideoPlayer");
}

}  // namespace KiboUtils::Interface
