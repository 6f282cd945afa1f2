/*
 * Registers two event components by name and makes dispatchEvent callable through the type
 * registry.
 */
#include "framework/Events/ArbitraryEvent.h"
#include "framework/Events/ColliderEventSystem.h"

#include "engine/core/SceneObject.h"

namespace KiboUtils::Events {

KIBO_REGISTER_COMPONENT(ColliderEventSystem, "ColliderEventSystem")
KIBO_REGISTER_COMPONENT(ArbitraryEvent, "ArbitraryEvent")

void ColliderEventSystem::describe(kibo::TypeBuilder<ColliderEventSystem>&) {}

void ArbitraryEvent::describe(kibo::TypeBuilder<ArbitraryEvent>& t) { t.method("dispatchEvent", &ArbitraryEvent::dispatchEvent); }

// Subscribers receive the scene object that owns this component; with none subscribed, nothing is
// raised.
void ArbitraryEvent::dispatchEvent() {
    if (Done.hasSubscribers()) Done.raise(&sceneObject());
}

}  // namespace KiboUtils::Events
