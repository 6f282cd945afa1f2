/*
 * Sorts buttons by whether their object has an Image. With one, clicks come from the object's
 * Button; without one, they come from a MouseEventSystem shared by every subscriber on that
 * object. listenForTaps stands outside the class so that components not derived from
 * InterfaceButton can use the second way too.
 */
#include "framework/Interface/InterfaceButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Events/MouseEventProccessor.h"
#include "framework/Events/MouseEventSystem.h"
#include "framework/Events/SceneObjectExtension.h"

namespace KiboUtils::Interface {

using KiboUtils::Events::MouseEventSystem;
using KiboUtils::Events::MouseEventType;

KIBO_REGISTER_COMPONENT(InterfaceButton, "InterfaceButton")

void InterfaceButton::describe(kibo::TypeBuilder<InterfaceButton>&) {}

void InterfaceButton::onCreate() {
    if (sceneObject().getComponent<kibo::Image>()) return;
    auto* events = KiboUtils::Events::SceneObjectExtension::GetOrAddComponent<MouseEventSystem>(sceneObject());
    // Events pass through the virtual handler, so a derived button can react to other event types
    // by overriding it, without a subscription of its own.
    events->subscribe([this](kibo::SceneObject* target, MouseEventType type) { handleMouseEvent(target, type); });
    KiboUtils::Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
}

// The pointer image is the platform's default throughout, so leaving the button changes nothing.
void InterfaceButton::handleMouseEvent(kibo::SceneObject*, MouseEventType) {}

MouseEventSystem* InterfaceButton::listenForClicks(std::function<void()> onClick) {
    if (sceneObject().getComponent<kibo::Image>()) {
        // An Image without a Button gets no subscription. The answer is null in both cases, so
        // callers cannot tell them apart by it.
        if (auto* button = sceneObject().getComponent<kibo::Button>()) button->onClick.subscribe(onClick);
        return nullptr;
    }
    return listenForTaps(sceneObject(), std::move(onClick));
}

MouseEventSystem* listenForTaps(kibo::SceneObject& object, std::function<void()> onTap) {
    auto* events = KiboUtils::Events::SceneObjectExtension::GetOrAddComponent<MouseEventSystem>(object);
    // This adds to the subscription made in onCreate and does not replace it; event types other
    // than CLICK are dropped here.
    events->subscribe([onTap = std::move(onTap)](kibo::SceneObject*, MouseEventType type) {
        if (type == MouseEventType::CLICK) onTap();
    });
    return events;
}

}  // namespace KiboUtils::Interface
