/*
 * Swings the object's scale between its original size and an enlarged one until told to stop.
 * isShaking is shared between the routine and endPulsating, and oldScale, taken at creation, is
 * the size both return to.
 */
#include "framework/Interface/ScalePulser.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace KiboUtils::Interface {

KIBO_REGISTER_COMPONENT(ScalePulser, "ScalePulser")

void ScalePulser::describe(kibo::TypeBuilder<ScalePulser>& t) {
    t.field("defaultDuration", &ScalePulser::defaultDuration).field("defaultScaleAmount", &ScalePulser::defaultScaleAmount);
}

void ScalePulser::onCreate() { oldScale = transform().localScale(); }

void ScalePulser::startPulsating() { startPulsating(defaultScaleAmount, defaultDuration); }

void ScalePulser::startPulsating(kibo::Vec3 scaleAmount, float duration) {
    // The flag alone is not enough: it stays set if the routine was stopped from elsewhere, and
    // pulsing must then be able to start again.
    if (isShaking && isRoutineRunning(routine)) return;
    isShaking = true;
    routine = startRoutine(pulse(scaleAmount, duration));
}

// Each tween lasts half the duration, but each wait lasts all of it. With a duration of 1 the
// object grows for 0.5 seconds, rests for 0.5, then shrinks and rests likewise.
kibo::Routine ScalePulser::pulse(kibo::Vec3 scaleAmount, float duration) {
    const float half = duration * 0.5f;
    while (isShaking) {
        kibo::Vec3 grown{oldScale.x + scaleAmount.x, oldScale.y + scaleAmount.y, oldScale.z + scaleAmount.z};
        pulsating = kibo::Tweens::scale(transform(), grown, half);
        pulsating->setEase(kibo::Ease::Linear);
        co_await kibo::WaitForSeconds{half * 2};
        if (!isShaking) break;
        pulsating = kibo::Tweens::scale(transform(), oldScale, half);
        pulsating->setEase(kibo::Ease::Linear);
        co_await kibo::WaitForSeconds{half * 2};
    }
}

void ScalePulser::endPulsating() {
    if (isShaking) {
        if (pulsating) pulsating->kill(false);
        isShaking = false;
    }
    transform().setLocalScale(oldScale);
}

}  // namespace KiboUtils::Interface
