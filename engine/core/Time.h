#pragma once
// Game time. The engine hands every frame its step; nothing here reads the wall clock.

#include <cstdint>

namespace kibo {

class Time {
public:
    // Scaled time since the start, and the scaled step of the current frame.
    static double time();
    static float deltaTime();
    static double unscaledTime();
    static float unscaledDeltaTime();
    static std::uint64_t frameCount();
    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float step);
    // Time of the current fixed step (during physics) or of the last one.
    static double fixedTime();
    // Seconds since the process started, from the platform's clock (real runs only).
    static double realtimeSinceStartup();
};

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedAccumulator = 0;
    std::uint64_t frameCount = 0;
};

}  // namespace kibo
