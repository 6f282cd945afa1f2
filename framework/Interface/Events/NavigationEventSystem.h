#pragma once
// The navigation events of the current scene. Rebuilt whenever the scene's manager object goes, so
// subscribers subscribe again in every scene.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Interface/Events/NavigationEventParams.h"

namespace KiboUtils::Interface::Events {

class NavigationEventManager;

class NavigationEventSystem : public std::enable_shared_from_this<NavigationEventSystem> {
public:
    using NavigationDelegate = std::function<void(NavigationEventParamsPtr)>;

    // The current instance, created when missing; also makes sure the manager object exists.
    static NavigationEventSystem& getInstance();
    // Drops every subscription and the manager of the current instance; a fresh instance becomes current.
    static void reset();
    // The current instance without creating anything (may be none).
    static NavigationEventSystem* peekInstance();
    // A handle that reads as expired once the instance has been replaced and released.
    static std::weak_ptr<NavigationEventSystem> weakInstance();

    void checkOrCreateManager();
    void dispatchNavivigationStartEvent(NavigationEventParamsPtr param);
    void dispatchNavivigationCompleteEvent(NavigationEventParamsPtr param);

    kibo::SubscriptionId subscribeStart(NavigationDelegate handler) { return NavigationStartEvent.subscribe(std::move(handler)); }
    void unsubscribeStart(kibo::SubscriptionId id) { NavigationStartEvent.unsubscribe(id); }
    kibo::SubscriptionId subscribeComplete(NavigationDelegate handler) {
        return NavigationCompleteEvent.subscribe(std::move(handler));
    }
    void unsubscribeComplete(kibo::SubscriptionId id) { NavigationCompleteEvent.unsubscribe(id); }

    kibo::Ref<NavigationEventManager> manager;
    kibo::Event<NavigationEventParamsPtr> NavigationStartEvent;
    kibo::Event<NavigationEventParamsPtr> NavigationCompleteEvent;

private:
    static std::shared_ptr<NavigationEventSystem>& instance();
};

// Ties the event system's life to the scene it was created in, and hosts the navigator's routines.
class NavigationEventManager : public kibo::Component {
    KIBO_COMPONENT(NavigationEventManager)
public:
    static NavigationEventManager* Instance;

protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace KiboUtils::Interface::Events
