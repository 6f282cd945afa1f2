/*
 * Reads and writes the TimeState of the one engine returned by Engine::get(), except for
 * realtimeSinceStartup, which measures against a clock of its own.
 */
#include "engine/core/Time.h"

#include <chrono>

#include "engine/core/Engine.h"

namespace kibo {
namespace {
TimeState& state() { return Engine::get().timeState(); }
// Set during static initialisation, not on the first call; a steady clock is unaffected by changes
// to the system time.
const auto processStart = std::chrono::steady_clock::now();
}  // namespace

double Time::time() { return state().time; }
float Time::deltaTime() { return state().deltaTime; }
double Time::unscaledTime() { return state().unscaledTime; }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
std::uint64_t Time::frameCount() { return state().frameCount; }
float Time::timeScale() { return state().timeScale; }
// A negative scale becomes 0, which stops scaled time.
void Time::setTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
void Time::setFixedDeltaTime(float step) {
    // A step of zero or less is ignored and the previous one stays.
    if (step > 0) state().fixedDeltaTime = step;
}
double Time::fixedTime() { return state().fixedTime; }
double Time::realtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

}  // namespace kibo
