/*
 * Starts a helper component's routine that drives the given one step by step, then removes the
 * whole scene object if the mode asks for it. Both StartRoutine overloads meet in the one that
 * takes a target object.
 */
#include "framework/Common/StandaloneRoutineHelper.h"

#include "engine/core/SceneObject.h"

namespace KiboUtils::Common {

KIBO_REGISTER_COMPONENT(StandaloneRoutineHelper, "StandaloneRoutineHelper")

void StandaloneRoutineHelper::describe(kibo::TypeBuilder<StandaloneRoutineHelper>&) {}

kibo::RoutineHandle StandaloneRoutineHelper::StartRoutine(kibo::Routine routine, const std::string& name,
                                                          DestroyMode destroyMode, bool persistTroughSceneLoad) {
    auto object = kibo::SceneObject::create(name);
    return StartRoutine(std::move(routine), *object, destroyMode, persistTroughSceneLoad);
}

// The target is at stake as well as the helper: with any mode but NONE, the caller's own object is
// destroyed when the routine ends.
kibo::RoutineHandle StandaloneRoutineHelper::StartRoutine(kibo::Routine routine, kibo::SceneObject& target,
                                                          DestroyMode destroyMode, bool persistTroughSceneLoad) {
    if (persistTroughSceneLoad) target.keepAcrossScenes();
    auto* helper = target.addComponent<StandaloneRoutineHelper>();
    return helper->startRoutine(helper->HelperRoutine(std::move(routine), destroyMode));
}

// NONE matches neither test, so the object and its helper component stay.
void StandaloneRoutineHelper::dispose(DestroyMode destroyMode) {
    if (destroyMode == DestroyMode::DELAYED) kibo::SceneObject::destroy(&sceneObject());
    if (destroyMode == DestroyMode::IMMIDIATE) kibo::SceneObject::destroyNow(&sceneObject());
}

kibo::Routine StandaloneRoutineHelper::HelperRoutine(kibo::Routine routine, DestroyMode destroyMode) {
    // The wrapped routine advances exactly one step per frame; what it yields is not waited for.
    while (true) {
        bool more = false;
        try {
            more = routine.step();
        } catch (...) {
            // A failing routine must clean up too; the exception then continues to whatever runs
            // this coroutine.
            dispose(destroyMode);
            throw;
        }
        if (!more) break;
        co_await kibo::NextFrame{};
    }
    dispose(destroyMode);
}

}  // namespace KiboUtils::Common
