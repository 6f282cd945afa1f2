#pragma once
// A particle effect: it emits for `duration` seconds (again and again when looping), a burst at the
// start of each run and `rateOverTime` particles per second, and each particle flies for `startLifetime`
// seconds. It is alive while it emits or has particles left. The simulation runs after the frame's
// updates, in game time; drawing reads `particles()`.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ParticleEffectControl.h"
#include "engine/core/TypeRegistry.h"

namespace kibo {

struct Particle {
    Vec3 position;  // world
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
};

class ParticleSystem : public Component, public ParticleEffectControl {
    KIBO_COMPONENT(ParticleSystem)
public:
    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 2;
    float startSize = 0.1f;
    Color startColor = Color::white();
    float gravityModifier = 0;
    float rateOverTime = 10;
    int burstCount = 0;
    int maxParticles = 200;

    bool isAlive() const override;
    bool isPaused() const override { return paused_; }
    bool isStopped() const override { return !emitting_ && !paused_; }
    bool playsOnCreate() const override { return playOnAwake; }
    bool isPlaying() const { return emitting_ && !paused_; }
    bool isEmitting() const { return emitting_; }
    // Starts a new run, or goes on after a pause.
    void play() override;
    // Stops emitting; the particles already out live their lives.
    void stop() override;
    void stopAndClear();
    void pause();
    void clear() { particles_.clear(); }

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current run.
    float time() const { return time_; }
    // Advances the effect by `seconds` (also used by the engine after each frame's updates).
    void simulate(float seconds);

    void describeState(nlohmann::json& out) const override;

protected:
    void onCreate() override;
    void lateUpdate() override;

private:
    void emit(int count);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    std::uint64_t rng_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace kibo
