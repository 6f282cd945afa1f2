/*
 * Simulates an effect's particles, from emission to removal. Each lateUpdate passes the frame's
 * scaled step to simulate, which ages and moves the particles, removes the expired ones and then
 * emits new ones while the effect is emitting. play, stop and pause only steer this through
 * emitting_ and paused_; particles already out live on after a stop.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleRenderer.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(ParticleSystem, "ParticleSystem")

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
    t.field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("burstCount", &ParticleSystem::burstCount)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .method("Play", &ParticleSystem::play)
        .method("Stop", &ParticleSystem::stop);
}

void ParticleSystem::onCreate() {
    // Each effect scatters differently, without drawing from the game's random numbers.
    static std::uint64_t created = 0;
    // The creation count gives each effect its own offset, so two effects created in a row start
    // from different states.
    rng_ += ++created * 0xBF58476D1CE4E5B9ull;
    if (!sceneObject().getComponent<ParticleRenderer>()) sceneObject().addComponent<ParticleRenderer>();
    if (playOnAwake) play();
}

bool ParticleSystem::isAlive() const { return emitting_ || !particles_.empty(); }

void ParticleSystem::play() {
    // On a paused effect play only resumes: the clock is not reset and there is no new burst.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (emitting_) return;
    emitting_ = true;
    time_ = 0;
    emitDebt_ = 0;
    emit(burstCount);
}

void ParticleSystem::stop() {
    emitting_ = false;
    // Clearing the pause lets the remaining particles move on and expire instead of hanging still.
    paused_ = false;
}

void ParticleSystem::stopAndClear() {
    stop();
    particles_.clear();
}

void ParticleSystem::pause() {
    // Pausing a finished effect does nothing, so the next play starts it afresh instead of merely
    // resuming.
    if (isAlive()) paused_ = true;
}

void ParticleSystem::lateUpdate() { simulate(Time::deltaTime()); }

void ParticleSystem::emit(int count) {
    // Particles start at the object's position at this moment and do not follow it afterwards.
    Vec3 origin = transform().position();
    // A hard ceiling whatever the scene asks for.
    constexpr int kMostParticles = 10000;
    int most = std::min(maxParticles, kMostParticles);
    // Once the limit is reached the rest of the count is dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < most; ++i) {
        rng_ = rng_ * 6364136223846793005ull + 1442695040888963407ull;
        // The upper bits are used because the low bits of such a generator repeat quickly. They
        // pick one of 36000 directions: 9000 is a quarter turn, straight up.
        float angle = static_cast<float>((rng_ >> 33) % 36000) / 36000.0f * 2 * 3.14159265f;
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * startSpeed, std::sin(angle) * startSpeed};
        p.lifetime = std::max(0.0f, startLifetime);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float seconds) {
    if (paused_ || seconds <= 0) return;
    float gravity = -9.81f * gravityModifier;
    for (auto& p : particles_) {
        p.age += seconds;
        // Velocity changes before position, so gravity already acts on this step's movement.
        p.velocity.y += gravity * seconds;
        p.position = p.position + Vec3(p.velocity * seconds);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!emitting_) return;
    time_ += seconds;
    emitDebt_ += rateOverTime * seconds;
    // Only whole particles are emitted and the fraction is carried over: a rate of 10 over 0.25 s
    // owes 2.5, so 2 appear now and 0.5 stays.
    int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(whole);
    emit(whole);
    if (time_ + 1e-6f >= duration) {
        if (looping) {
            // The lower bound keeps fmod from dividing by zero when duration is 0.
            time_ = std::fmod(time_, std::max(duration, 1e-3f));
            emit(burstCount);
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::describeState(nlohmann::json& out) const {
    out["alive"] = isAlive();
    out["playing"] = isPlaying();
    out["paused"] = paused_;
    out["particles"] = particles_.size();
}

}  // namespace kibo
