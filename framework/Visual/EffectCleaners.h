#pragma once
// Objects that destroy themselves at the end of the frame in which their tween or particle effect
// reported it was done.

#include "framework/Events/ArbitraryEvent.h"
#include "framework/Events/ParticleSystemEvent.h"

namespace KiboUtils::Visual {

class TweenCleaner : public Events::ArbitraryEvent {
    KIBO_COMPONENT(TweenCleaner)
protected:
    void onCreate() override;
};

class ParticleSystemCleaner : public Events::ParticleSystemEvent {
    KIBO_COMPONENT(ParticleSystemCleaner)
public:
    void ResetEvent() override;

protected:
    void onCreate() override;

private:
    void listen();
};

}  // namespace KiboUtils::Visual
