#pragma once
// Relays callbacks of tweens and animations as events.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Visual {

class TweenCallbackHelper : public kibo::Component {
    KIBO_COMPONENT(TweenCallbackHelper)
public:
    kibo::Event<kibo::SceneObject*> TweenEventSceneObject;
    kibo::Event<const std::string&> TweenEventString;
    kibo::Event<TweenCallbackHelper*> TweenEventTarget;

    // With no target, its own scene object.
    void dispatchWithSceneObject(kibo::SceneObject* target);
    void dispatchWithString(const std::string& target);
    void dispatchWithCurrent();
};

}  // namespace KiboUtils::Visual
