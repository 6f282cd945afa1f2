#include "framework/Interface/Events/NavigationEventSystem.h"

#include "engine/core/Engine.h"
#include "framework/Interface/Navigation/Navigator.h"

namespace KiboUtils::Interface::Events {

KIBO_REGISTER_COMPONENT(NavigationEventManager, "NavigationEventManager")

NavigationEventManager* NavigationEventManager::Instance = nullptr;

void NavigationEventManager::describe(kibo::TypeBuilder<NavigationEventManager>&) {}

void NavigationEventManager::onCreate() { Instance = this; }

void NavigationEventManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
    NavigationEventSystem::reset();
}

std::unique_ptr<NavigationEventSystem>& NavigationEventSystem::instance() {
    static std::unique_ptr<NavigationEventSystem> current;
    return current;
}

NavigationEventSystem* NavigationEventSystem::peekInstance() { return instance().get(); }

NavigationEventSystem& NavigationEventSystem::getInstance() {
    auto& current = instance();
    if (!current) current = std::make_unique<NavigationEventSystem>();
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
    // The old instance may still be raising an event further up the stack; keep it alive until then.
    static std::vector<std::unique_ptr<NavigationEventSystem>> retired;
    if (current) retired.push_back(std::move(current));
    if (retired.size() > 8) retired.erase(retired.begin());
    current = std::make_unique<NavigationEventSystem>();
}

void NavigationEventSystem::checkOrCreateManager() {
    if (manager) return;
    kibo::Engine* engine = kibo::Engine::current();
    if (!engine) return;
    auto object = kibo::SceneObject::create("NAVIGATION_EVENT_MANAGER");
    manager = object->addComponent<NavigationEventManager>();
}

void NavigationEventSystem::dispatchNavivigationStartEvent(NavigationEventParamsPtr param) {
    Navigation::Navigator::getInstance();
    if (NavigationStartEvent.hasSubscribers()) NavigationStartEvent.raise(param);
}

void NavigationEventSystem::dispatchNavivigationCompleteEvent(NavigationEventParamsPtr param) {
    if (NavigationCompleteEvent.hasSubscribers()) NavigationCompleteEvent.raise(param);
}

}  // namespace KiboUtils::Interface::Events
