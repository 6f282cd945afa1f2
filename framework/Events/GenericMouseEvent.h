/*
 * Takes mouse event types from the processor through dispatchMouse, may turn a click into a double
 * click, and raises a single event with a typed target. Target and collider are looked up once, in
 * onCreate, and kept as references, so a component added to the object later is not picked up. The
 * click timing is kept per component.
 */
#pragma once
// A mouse event component: the processor hands it the events of its scene object and it passes them
// on to its subscribers with a typed target (the object itself, or one of the object's components).

#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Console.h"
#include "framework/Events/IMouseEventSystem.h"
#include "framework/Events/MouseEventProccessor.h"

namespace KiboUtils::Events {

template <class T>
class GenericMouseEvent : public kibo::Component, public IMouseEventSystem {
public:
    static constexpr float DOUBLE_CLICK_DELAY = 0.5f;
    using MouseDelegate = std::function<void(T* target, MouseEventType type)>;

    bool hasDoubleClick = false;
    kibo::Event<T*, MouseEventType> MouseEvent;

    kibo::SubscriptionId subscribe(MouseDelegate handler) { return MouseEvent.subscribe(std::move(handler)); }
    void unsubscribe(kibo::SubscriptionId id) { MouseEvent.unsubscribe(id); }
    void RemoveAllListeners() { MouseEvent.clear(); }

    bool entered() const override { return _entered; }
    void entered(bool value) override { _entered = value; }
    bool canProces() const override { return _canProces; }
    void canProces(bool value) { _canProces = value; }
    kibo::Collider2D* spriteCollider() const { return spriteCollider_.get(); }
    T* actualTarget() const { return actualTarget_.get(); }

    void dispatchMouse(MouseEventType type) override {
        MouseEventProccessor* processor = MouseEventProccessor::Instance();
        // The capture switch and the enabled state are tested here as well, so they also hold for
        // callers that bypass the processor's update.
        if (!processor || !processor->captureEvents() || !enabled()) return;
        if (type == MouseEventType::CLICK && hasDoubleClick) {
            double now = kibo::Time::time();
            // The first click only starts the clock. Clicks at 1.0, 1.4 and 2.0 seconds give
            // CLICK, DOUBLE_CLICK, CLICK: the second leaves lastClick at 1.0, so the third is a
            // full second away and restarts the clock. The small tolerance keeps rounding from
            // rejecting a gap of exactly the delay.
            if (!clickedOnce) {
                clickedOnce = true;
                lastClick = now;
            } else if (now - lastClick <= DOUBLE_CLICK_DELAY + 1e-6) {
                type = MouseEventType::DOUBLE_CLICK;
            } else {
                lastClick = now;
            }
        }
        if (MouseEvent.hasSubscribers() && !sceneObject().isDestroyed()) MouseEvent.raise(actualTarget_.get(), type);
    }

    static void describe(kibo::TypeBuilder<GenericMouseEvent>& t) { t.field("hasDoubleClick", &GenericMouseEvent::hasDoubleClick); }

protected:
    void onCreate() override {
        // Called for its side effect: it creates the processor when the scene has none, and
        // without one no mouse events would arrive.
        MouseEventProccessor::Instance();
        spriteCollider_ = kibo::Ref<kibo::Collider2D>(sceneObject().getComponent<kibo::Collider2D>());
        if (!spriteCollider_) kibo::Console::warning("2D Collider not found(" + name() + ")!");
        if constexpr (std::is_same_v<T, kibo::SceneObject>)
            actualTarget_ = kibo::Ref<T>(&sceneObject());
        else
            actualTarget_ = kibo::Ref<T>(sceneObject().getComponent<T>());
    }
    // The processor asks canProces before it dispatches, so this stops further events.
    void onDestroy() override { _canProces = false; }

    bool _entered = false;
    bool _canProces = true;
    double lastClick = 0;
    bool clickedOnce = false;

private:
    kibo::Ref<kibo::Collider2D> spriteCollider_;
    kibo::Ref<T> actualTarget_;
};

}  // namespace KiboUtils::Events
