#pragma once
// Makes its object grow and shrink in a steady rhythm, to draw the eye.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace KiboUtils::Interface {

class ScalePulser : public kibo::Component {
    KIBO_COMPONENT(ScalePulser)
public:
    void startPulsating();
    void startPulsating(kibo::Vec3 scaleAmount, float duration);
    void endPulsating();

    float defaultDuration = 1.0f;
    kibo::Vec3 defaultScaleAmount{0.1f, 0.1f, 0.0f};
    kibo::Vec3 oldScale{1, 1, 1};
    bool isShaking = false;
    kibo::TweenPtr pulsating;

protected:
    void onCreate() override;

private:
    kibo::Routine pulse(kibo::Vec3 scaleAmount, float duration);
    kibo::RoutineHandle routine;
};

}  // namespace KiboUtils::Interface
