#pragma once
// What game code reads and drives of a particle effect, so that watchers of effects need not depend on
// the particle module: the particle effect component implements it.

namespace kibo {

class ParticleEffectControl {
public:
    virtual ~ParticleEffectControl() = default;
    // Emitting, or with particles still on screen.
    virtual bool isAlive() const = 0;
    virtual bool isPaused() const = 0;
    virtual bool isStopped() const = 0;
    // Starts playing as soon as it exists.
    virtual bool playsOnCreate() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

}  // namespace kibo
