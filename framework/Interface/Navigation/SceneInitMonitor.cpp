/*
 * Lets other code wait until a scene reports that it is ready. The scene either calls InitDone
 * itself or sets FixedDelay, which raises the same flag after that many seconds; WaitForInitDone
 * polls the flag each frame until it is set or the time limit passes. The newest monitor is the
 * one found through Instance.
 */
#include "framework/Interface/Navigation/SceneInitMonitor.h"

#include <cmath>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Console.h"

namespace KiboUtils::Interface::Navigation {

KIBO_REGISTER_COMPONENT(SceneInitMonitor, "SceneInitMonitor")

SceneInitMonitor* SceneInitMonitor::Instance = nullptr;

void SceneInitMonitor::describe(kibo::TypeBuilder<SceneInitMonitor>& t) {
    t.field("FixedDelay", &SceneInitMonitor::FixedDelay).field("Timeout", &SceneInitMonitor::Timeout);
}

void SceneInitMonitor::onCreate() {
    if (Instance && Instance != this && !Instance->isDestroyed())
        kibo::Console::error("Multiple SceneInitMonitor instances detected! Overriding old instance!");
    // Both checks come before Instance is assigned, so a wrongly configured monitor never replaces
    // a working one.
    if (Timeout < 0 || FixedDelay < 0) throw kibo::ArgumentError("Timeout must be positive!", "Timeout");
    if (FixedDelay != 0 && Timeout != 0) throw kibo::NotSupportedError("FixedDelay and Timeout are mutually exclusive.");
    Instance = this;
    if (FixedDelay != 0) startRoutine(fixedDelayRoutine());
}

void SceneInitMonitor::onDestroy() {
    // A newer monitor may already have taken over Instance, and its entry must survive this one's
    // destruction.
    if (Instance == this) Instance = nullptr;
}

kibo::Routine SceneInitMonitor::fixedDelayRoutine() {
    co_await kibo::WaitForSeconds{FixedDelay};
    _IsInitDone = true;
}

void SceneInitMonitor::SetTimeout(float timeout) {
    if (timeout < 0) throw kibo::ArgumentError("Timeout must be positive!", "timeout");
    Timeout = timeout;
}

kibo::Routine SceneInitMonitor::WaitForInitDone(float timeout) {
    kibo::Console::log("Waiting for scene to initialize (" + sceneObject().name() + ")");
    if (timeout < 0) throw kibo::ArgumentError("timeout must be positive!", "timeout");
    // Zero means "not given": the argument wins over the field, and if both are zero the wait has
    // no limit. With an argument of 5 and a Timeout of 10 the limit is 5. It is fixed here, so a
    // later SetTimeout does not affect a wait in progress.
    float limit = timeout != 0 ? timeout : Timeout;
    if (timeout != 0 && Timeout != 0 && std::fabs(timeout - Timeout) > 1e-6f) {
        std::ostringstream msg;
        msg << "Arg timeout " << timeout << " overrides pre filled Timeout " << Timeout;
        kibo::Console::log(msg.str());
    }
    double start = kibo::Time::unscaledTime();
    while (true) {
        // Readiness is tested before the limit, so a scene that finishes in the very frame the
        // limit is reached still counts as done. It then gets one more frame before the waiter
        // continues.
        if (_IsInitDone) {
            co_await kibo::NextFrame{};
            co_return;
        }
        // Unscaled time keeps the limit running while the game is paused or slowed, and the tiny
        // addition absorbs rounding at the boundary. A timeout ends the routine normally and
        // leaves IsInitDone() false; TimedOut is what tells the two outcomes apart.
        if (limit != 0 && kibo::Time::unscaledTime() - start + 1e-9 >= limit) {
            kibo::Console::error("SceneInit timed out!");
            TimedOut.raise();
            co_return;
        }
        co_await kibo::NextFrame{};
    }
}

}  // namespace KiboUtils::Interface::Navigation
