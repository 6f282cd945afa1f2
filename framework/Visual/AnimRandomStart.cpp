/*
 * Disables the animator on creation, draws the delay and starts a routine that enables the
 * animator once the delay has passed. An unset animator is skipped, but the routine still runs.
 */
#include "framework/Visual/AnimRandomStart.h"

#include "engine/core/Random.h"

namespace KiboUtils::Visual {

KIBO_REGISTER_COMPONENT(AnimRandomStart, "AnimRandomStart")

void AnimRandomStart::describe(kibo::TypeBuilder<AnimRandomStart>& t) {
    t.field("AnimationControler", &AnimRandomStart::AnimationControler)
        .field("MinStartTime", &AnimRandomStart::MinStartTime)
        .field("MaxStartTime", &AnimRandomStart::MaxStartTime);
}

void AnimRandomStart::onCreate() {
    if (kibo::Animator* controller = AnimationControler.get()) controller->setEnabled(false);
    ActualStartTime = kibo::Random::range(MinStartTime, MaxStartTime);
    startRoutine(startLater());
}

kibo::Routine AnimRandomStart::startLater() {
    co_await kibo::WaitForSeconds{static_cast<double>(ActualStartTime)};
    // The reference is read again because the animator may have gone during the wait.
    if (kibo::Animator* controller = AnimationControler.get()) controller->setEnabled(true);
}

}  // namespace KiboUtils::Visual
