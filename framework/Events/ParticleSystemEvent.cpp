#include "framework/Events/ParticleSystemEvent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace KiboUtils::Events {

KIBO_REGISTER_COMPONENT(ParticleSystemEvent, "ParticleSystemEvent")

void ParticleSystemEvent::describe(kibo::TypeBuilder<ParticleSystemEvent>& t) {
    t.field("maxLifeTime", &ParticleSystemEvent::maxLifeTime);
}

kibo::ParticleEffectControl* ParticleSystemEvent::attachedParticleSystem() {
    if (!pSystem) pSystem = sceneObject().getComponent<kibo::ParticleEffectControl>();
    return pSystem;
}

void ParticleSystemEvent::ResetEvent() {
    ParticleSystemDone.clear();
    dispatchedDone_ = false;
}

void ParticleSystemEvent::onCreate() {
    kibo::ParticleEffectControl* ps = attachedParticleSystem();
    if (ps && !ps->playsOnCreate()) dispatchedDone_ = true;
}

void ParticleSystemEvent::reportDone() {
    dispatchedDone_ = true;
    ParticleSystemDone.raise(this);
}

void ParticleSystemEvent::update() {
    kibo::ParticleEffectControl* ps = attachedParticleSystem();
    if (!ps) return;
    // A new run re-arms the report. The particles left after a stop belong to the run already
    // reported, and a watcher that has not seen its effect start has no lifetime to count.
    if (ps->isAlive() && !ps->isStopped()) dispatchedDone_ = false;
    double now = kibo::Time::time();
    if (maxLifeTime != -1) {
        if (startTime == 0 && !ps->isStopped()) startTime = now;
        if (startTime != 0 && now - startTime >= maxLifeTime) {
            if (!dispatchedDone_) reportDone();
            startTime = 0;
            ps->stop();
            return;
        }
    }
    if (!ps->isAlive() && !ps->isPaused() && !dispatchedDone_) {
        ParticleSystemDone.raise(this);
        ps->stop();
        dispatchedDone_ = true;
    }
}

}  // namespace KiboUtils::Events
