/*
 * Holds one current event system and ties it to a manager object in the scene. Fetching the
 * instance creates whichever of the two is missing; destroying the manager resets the system,
 * dropping its subscribers and putting a fresh instance in place. Dispatching raises the start or
 * complete event on the instance it was called on.
 */
#include "framework/Interface/Events/NavigationEventSystem.h"

#include "engine/core/Engine.h"
#include "framework/Interface/Navigation/Navigator.h"

namespace KiboUtils::Interface::Events {

KIBO_REGISTER_COMPONENT(NavigationEventManager, "NavigationEventManager")

NavigationEventManager* NavigationEventManager::Instance = nullptr;

void NavigationEventManager::describe(kibo::TypeBuilder<NavigationEventManager>&) {}

void NavigationEventManager::onCreate() { Instance = this; }

void NavigationEventManager::onDestroy() {
    // A newer manager may have taken the pointer already, and must not lose it when an older one
    // goes.
    if (Instance == this) Instance = nullptr;
    NavigationEventSystem::reset();
}

std::shared_ptr<NavigationEventSystem>& NavigationEventSystem::instance() {
    static std::shared_ptr<NavigationEventSystem> current;
    return current;
}

NavigationEventSystem* NavigationEventSystem::peekInstance() { return instance().get(); }

std::weak_ptr<NavigationEventSystem> NavigationEventSystem::weakInstance() { return instance(); }

NavigationEventSystem& NavigationEventSystem::getInstance() {
    auto& current = instance();
    if (!current) current = std::make_shared<NavigationEventSystem>();
    current->checkOrCreateManager();
    return *current;
}

void NavigationEventSystem::reset() {
    auto& current = instance();
    if (current) {
        current->NavigationStartEvent.clear();
        current->NavigationCompleteEvent.clear();
        current->manager.reset();
    }
    // An instance raising an event further up the stack keeps itself alive until it returns.
    current = std::make_shared<NavigationEventSystem>();
}

void NavigationEventSystem::checkOrCreateManager() {
    if (manager) return;
    kibo::Engine* engine = kibo::Engine::current();
    // Without an engine the system works with no manager, and the next getInstance tries again.
    if (!engine) return;
    auto object = kibo::SceneObject::create("NAVIGATION_EVENT_MANAGER");
    manager = object->addComponent<NavigationEventManager>();
}

void NavigationEventSystem::dispatchNavivigationStartEvent(NavigationEventParamsPtr param) {
    // A handler may cause a reset, which releases the shared pointer to this instance; the local
    // copy keeps the event valid until raise returns.
    auto keepAlive = shared_from_this();
    Navigation::Navigator::getInstance();
    if (NavigationStartEvent.hasSubscribers()) NavigationStartEvent.raise(param);
}

void NavigationEventSystem::dispatchNavivigationCompleteEvent(NavigationEventParamsPtr param) {
    auto keepAlive = shared_from_this();
    if (NavigationCompleteEvent.hasSubscribers()) NavigationCompleteEvent.raise(param);
}

}  // namespace KiboUtils::Interface::Events
