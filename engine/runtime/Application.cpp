/*
 * Drives a whole run: sets up the platform folders, opens a backend, creates the engine, loads the
 * start scene, then repeats frames until something asks to end. In a frame, events come first,
 * then the beforeFrame hooks, platform services, the engine's step, the afterFrame hooks and the
 * display. Hooks steer the loop through stop and setNextFrameStep, whose stored values it reads at
 * fixed points.
 */
#include "engine/runtime/Application.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Backend.h"

namespace kibo {
namespace {

std::vector<std::function<void(Application&, Engine&)>>& startupHooks() {
    static auto* hooks = new std::vector<std::function<void(Application&, Engine&)>>();
    return *hooks;
}

}  // namespace

void Application::addGlobalStartupHook(std::function<void(Application&, Engine&)> hook) {
    startupHooks().push_back(std::move(hook));
}

Application::Application(ApplicationOptions options) : options_(std::move(options)) {}

Application::~Application() {
    // The engine goes first, so its teardown still finds the backend and the hooks alive.
    engine_.reset();
    backend_.reset();
}

bool Application::limitsReached() const {
    const TimeState& t = engine_->timeState();
    if (options_.maxFrames && t.frameCount >= *options_.maxFrames) return true;
    // The small margin counts a time that rounding left just short of the limit, such as
    // 0.9999999999 for 1, as reached, instead of running one more frame.
    if (options_.maxSeconds && t.unscaledTime + 1e-9 >= *options_.maxSeconds) return true;
    return false;
}

int Application::run() {
    Platform& platform = Platform::get();
    platform.setProductFolderName(options_.productFolder);
    if (!options_.dataDir.empty()) platform.setDataFolder(options_.dataDir);
    if (!options_.documentsDir.empty()) platform.setDocumentsFolder(options_.documentsDir);
    platform.setRawAssetFolder(options_.contentDir / "raw");
    if (options_.headless) platform.setScreenSize(options_.windowWidth, options_.windowHeight);

    backend_ = options_.headless ? makeHeadlessBackend() : makeWindowBackend();
    if (!backend_->open(options_)) return 1;

    EngineOptions engineOptions;
    engineOptions.contentDir = options_.contentDir;
    engineOptions.seed = options_.seed;
    engineOptions.headless = options_.headless;
    engine_ = std::make_unique<Engine>(engineOptions);

    // These run before the loop over hooks_, so hooks they add still get their beforeFirstScene
    // call.
    for (auto& hook : startupHooks()) hook(*this, *engine_);
    for (auto& h : hooks_)
        if (h.beforeFirstScene) h.beforeFirstScene(*this, *engine_);

    if (!engine_->loadSceneNow(options_.startScene)) {
        Console::error("The start scene '" + options_.startScene + "' could not be loaded; nothing to run.");
        return 1;
    }

    while (!stopRequested_ && !platform.quitRequested() && !limitsReached()) {
        if (!backend_->pollEvents(*engine_)) break;
        // Events were polled already, so a window in the background can still regain focus or
        // close.
        if (!backend_->shouldAdvance()) {
            backend_->present(*engine_);
            backend_->frameStep();  // the time in the background does not count
            continue;
        }
        for (auto& h : hooks_)
            if (h.beforeFrame) h.beforeFrame(*this, *engine_);
        // A stop from beforeFrame ends the run before the engine steps; one from afterFrame still
        // lets the frame be shown.
        if (stopRequested_) break;
        platform.tickServices();
        // The backend's clock runs even when a hook sets the step, so a window's next frame stays true.
        lastFrameStep_ = backend_->frameStep();
        if (nextFrameStep_) lastFrameStep_ = *std::exchange(nextFrameStep_, std::nullopt);
        engine_->step(lastFrameStep_);
        for (auto& h : hooks_)
            if (h.afterFrame) h.afterFrame(*this, *engine_);
        backend_->present(*engine_);
    }
    for (auto& h : hooks_)
        if (h.finished) h.finished(*this, *engine_);
    // A quit through the platform wins over the code given to stop.
    if (platform.quitRequested()) return platform.exitCode();
    return exitCode_;
}

}  // namespace kibo
