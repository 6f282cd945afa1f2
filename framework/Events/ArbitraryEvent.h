#pragma once
// A "done" event that scene animations and code can fire.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Events {

class ArbitraryEvent : public kibo::Component {
    KIBO_COMPONENT(ArbitraryEvent)
public:
    kibo::Event<kibo::SceneObject*> Done;
    kibo::SubscriptionId subscribe(std::function<void(kibo::SceneObject*)> handler) { return Done.subscribe(std::move(handler)); }
    void unsubscribe(kibo::SubscriptionId id) { Done.unsubscribe(id); }

    void dispatchEvent();
};

}  // namespace KiboUtils::Events
