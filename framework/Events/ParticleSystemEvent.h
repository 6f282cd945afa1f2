#pragma once
// Reports once per run when the particle effect on its object has finished, or has run for
// `maxLifeTime` seconds (the effect is then stopped).

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ParticleEffectControl.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Events {

class ParticleSystemEvent : public kibo::Component {
    KIBO_COMPONENT(ParticleSystemEvent)
public:
    using ParticlySystemDoneDelegate = std::function<void(ParticleSystemEvent* target)>;

    float maxLifeTime = -1;
    kibo::Event<ParticleSystemEvent*> ParticleSystemDone;
    kibo::SubscriptionId subscribe(ParticlySystemDoneDelegate handler) { return ParticleSystemDone.subscribe(std::move(handler)); }
    void unsubscribe(kibo::SubscriptionId id) { ParticleSystemDone.unsubscribe(id); }

    kibo::ParticleEffectControl* attachedParticleSystem();
    // Drops every subscriber and allows a new report.
    virtual void ResetEvent();
    bool dispatchedDone() const { return dispatchedDone_; }

protected:
    void onCreate() override;
    void update() override;

private:
    void reportDone();

    double startTime = 0;
    bool dispatchedDone_ = false;
    kibo::ParticleEffectControl* pSystem = nullptr;
};

}  // namespace KiboUtils::Events
