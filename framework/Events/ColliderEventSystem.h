/*
 * Hands the four 2D contact callbacks of a component on to four public events. Each callback picks
 * its event and goes through one private helper, which raises it with this component first and the
 * other collider second, so one handler can serve several objects and still tell them apart.
 */
#pragma once
// Relays the 2D contacts of its object as events.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"

namespace KiboUtils::Events {

class ColliderEventSystem : public kibo::Component {
    KIBO_COMPONENT(ColliderEventSystem)
public:
    using ColliderDelegate = std::function<void(ColliderEventSystem* eventTarget, kibo::Collider2D* other)>;

    kibo::Event<ColliderEventSystem*, kibo::Collider2D*> TriggerEntered;
    kibo::Event<ColliderEventSystem*, kibo::Collider2D*> TriggerExited;
    kibo::Event<ColliderEventSystem*, kibo::Collider2D*> ColliderEntered;
    kibo::Event<ColliderEventSystem*, kibo::Collider2D*> ColliderExited;

    void onTriggerEnter2D(kibo::Collider2D& other) override { relay(TriggerEntered, &other); }
    void onTriggerExit2D(kibo::Collider2D& other) override { relay(TriggerExited, &other); }
    // Subscribers get only the collider of the contact; the rest of the collision record ends
    // here.
    void onCollisionEnter2D(const kibo::Collision2D& c) override { relay(ColliderEntered, c.collider); }
    void onCollisionExit2D(const kibo::Collision2D& c) override { relay(ColliderExited, c.collider); }

private:
    void relay(const kibo::Event<ColliderEventSystem*, kibo::Collider2D*>& event, kibo::Collider2D* other) {
        if (event.hasSubscribers()) event.raise(this, other);
    }
};

}  // namespace KiboUtils::Events
