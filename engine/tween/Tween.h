#pragma once
// A value changing over time: it waits its delay, takes its starting value, then moves toward its end
// value along its easing curve for its duration, and calls its completion callback once at the end.
// Tweens run at the engine's tween stage, in game time unless told to use unscaled time. A tween whose
// owner (the object or component it changes) is destroyed ends quietly, without its callback.
//
// Made through the functions of engine/tween/Tweens.h, which start them at once.

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace kibo {

class Object;
class SceneObject;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& setDelay(float seconds);
    Tween& setEase(Ease ease);
    Tween& onComplete(std::function<void()> callback);
    // Called after every change of the value.
    Tween& onUpdate(std::function<void()> callback);
    Tween& setUnscaled(bool unscaled);
    // What `Tweens::kill(target)` finds it by (the transform or colour it changes, by default).
    Tween& setTarget(const void* target);

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    // Ends it; with `complete`, jumps to its end value first and calls its completion callback (if it
    // had not completed yet).
    void kill(bool complete = false);

    bool isActive() const { return !killed_ && !completed_; }
    bool isPlaying() const { return isActive() && !paused_; }
    bool isPaused() const { return paused_; }
    bool isComplete() const { return completed_; }
    bool isKilled() const { return killed_; }
    float delay() const { return delay_; }
    virtual float duration() const { return duration_; }
    Ease ease() const { return ease_; }
    bool unscaled() const { return unscaled_; }
    // Seconds since it began, its delay included.
    double elapsed() const { return elapsed_; }
    const void* target() const { return target_; }
    const SceneObject* ownerObject() const { return ownerObject_; }
    bool nested() const { return nested_; }

    // Moves it to `seconds` after it began (delay included); the system and sequences call this.
    void goTo(double seconds);
    // Takes the starting value now (before its delay ran out), so that its path can be sampled.
    void forceInit();
    // The owner is gone: the tween cannot run any more.
    bool ownerGone() const;

protected:
    Tween(float duration, const void* target, std::weak_ptr<Object> owner, const SceneObject* ownerObject);
    // Reads the starting value.
    virtual void begin() {}
    // Sets the value for eased progress `t` (0..1, may overshoot between).
    virtual void apply(float /*t*/) {}
    // Moves to `local` seconds after the delay; plain tweens ease their progress and apply it.
    virtual void advance(double local);

    float duration_;

private:
    friend class Sequence;
    void finish();

    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    const void* target_;
    std::weak_ptr<Object> owner_;
    bool hasOwner_;
    const SceneObject* ownerObject_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    double elapsed_ = 0;
    bool begun_ = false;
    bool paused_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool nested_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace kibo
