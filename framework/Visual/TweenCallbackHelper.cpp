/*
 * Passes each call on to the subscribers of one of three events, carrying a scene object, a string
 * or the component itself.
 */
#include "framework/Visual/TweenCallbackHelper.h"

#include "engine/core/SceneObject.h"

namespace KiboUtils::Visual {

KIBO_REGISTER_COMPONENT(TweenCallbackHelper, "TweenCallbackHelper")

void TweenCallbackHelper::describe(kibo::TypeBuilder<TweenCallbackHelper>& t) {
    // Only this dispatch method is registered by name; it takes no argument.
    t.method("dispatchWithCurrent", &TweenCallbackHelper::dispatchWithCurrent);
}

void TweenCallbackHelper::dispatchWithSceneObject(kibo::SceneObject* target) {
    if (TweenEventSceneObject.hasSubscribers()) TweenEventSceneObject.raise(target ? target : &sceneObject());
}

void TweenCallbackHelper::dispatchWithString(const std::string& target) {
    if (TweenEventString.hasSubscribers()) TweenEventString.raise(target);
}

// Hands over the helper itself, so one handler can tell several helpers apart.
void TweenCallbackHelper::dispatchWithCurrent() {
    if (TweenEventTarget.hasSubscribers()) TweenEventTarget.raise(this);
}

}  // namespace KiboUtils::Visual
