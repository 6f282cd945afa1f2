/*
 * Keeps the clock and state that tweens share. goTo sets an absolute time, waits out the delay,
 * takes the starting value once, lets advance set the new value, and finishes when the duration
 * has run out. Once a tween is killed or completed, goTo does nothing.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"

namespace kibo {

// Whether there was an owner is noted here, since an expired weak pointer looks the same as one
// never set.
Tween::Tween(float duration, const void* target, std::weak_ptr<Object> owner, const SceneObject* ownerObject)
    : duration_(std::max(0.0f, duration)),
      target_(target),
      owner_(std::move(owner)),
      hasOwner_(!owner_.expired()),
      ownerObject_(ownerObject) {}

Tween& Tween::setDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::setUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}
Tween& Tween::setTarget(const void* target) {
    target_ = target;
    return *this;
}

bool Tween::ownerGone() const {
    if (!hasOwner_) return false;
    auto owner = owner_.lock();
    return !owner || owner->isDestroyed();
}

void Tween::forceInit() {
    if (begun_ || ownerGone()) return;
    begun_ = true;
    begin();
}

void Tween::advance(double local) {
    float d = duration();
    float progress = d > 0 ? static_cast<float>(std::min(1.0, local / d)) : 1.0f;
    apply(evaluateEase(ease_, progress));
}

void Tween::goTo(double seconds) {
    if (!isActive()) return;
    // Checked before begin or apply can touch the target, which they may hold by plain reference.
    if (ownerGone()) {
        killed_ = true;
        return;
    }
    elapsed_ = std::max(0.0, seconds);
    if (elapsed_ + 1e-6 < delay_) return;
    forceInit();
    double local = elapsed_ - delay_;
    advance(local);
    if (killed_) return;  // killed by what it changed
    if (onUpdate_) onUpdate_();
    if (local + 1e-6 >= duration()) finish();
}

void Tween::finish() {
    if (completed_ || killed_) return;
    completed_ = true;
    if (onComplete_) {
        // The callback may kill or complete this tween again; it runs once.
        auto keep = shared_from_this();
        // Moved to a local, so that setting onComplete during the call does not destroy the
        // function being run.
        auto callback = std::move(onComplete_);
        onComplete_ = nullptr;
        callback();
    }
}

void Tween::kill(bool complete) {
    if (killed_) return;
    // A time far past the end makes goTo apply the end value and finish. killed_ is set afterwards
    // because goTo ignores a killed tween.
    if (complete && !completed_) goTo(std::numeric_limits<double>::max() / 4);
    killed_ = true;
}

}  // namespace kibo
