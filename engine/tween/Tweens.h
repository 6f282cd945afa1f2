#pragma once
// Starting and stopping tweens. Every function here starts its tween at once (it first moves at the
// next tween stage) and returns it for further settings:
//
//   Tweens::move(obj->transform(), {2, 0, 0}, 1)->setEase(Ease::Linear).onComplete([] { ... });
//
// Targets: a transform's tweens are found by that transform, a colour's by its Colorable.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Colorable.h"
#include "engine/core/Math.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace kibo {

class Transform;
class SceneObject;

class Tweens {
public:
    static TweenPtr move(Transform& transform, Vec3 to, float duration);
    static TweenPtr moveLocal(Transform& transform, Vec3 to, float duration);
    static TweenPtr scale(Transform& transform, Vec3 to, float duration);
    static TweenPtr scale(Transform& transform, float to, float duration);
    // World rotation about z, in degrees, the short or long way as the numbers say.
    static TweenPtr rotate(Transform& transform, float toDegrees, float duration);
    static TweenPtr color(Colorable& target, Color to, float duration);
    // Only the alpha changes; red, green and blue stay as the target has them at each step.
    static TweenPtr fade(Colorable& target, float toAlpha, float duration);
    static TweenPtr value(float from, float to, float duration, std::function<void(float)> setter);
    // A callback after `delay` seconds (a tween of no duration).
    static TweenPtr delayedCall(float delay, std::function<void()> callback);
    static std::shared_ptr<PathTween> path(Transform& transform, std::vector<Vec3> points, float duration,
                                           PathOptions options = {});
    static std::shared_ptr<Sequence> sequence();

    // Kills the running tweens of a target (not those inside sequences); with `complete` they jump
    // to their end values and call their completion callbacks first. Returns how many were killed.
    static int kill(const Transform& transform, bool complete = false);
    static int kill(const Colorable& target, bool complete = false);
    static int killTarget(const void* target, bool complete = false);
    // The tweens of the object's transform and of the colours of its components.
    static int killObject(const SceneObject& object, bool complete = false);
    static int killAll(bool complete = false);
    static int pause(const void* target);
    static int resume(const void* target);
    static bool isTweening(const void* target);
    static int runningCount();
};

}  // namespace kibo
