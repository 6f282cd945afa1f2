#pragma once
// Base of the interface's buttons. A button drawn with sprites gets a mouse event component; one
// drawn as a user-interface image is driven by the user-interface event system instead.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Events/MouseEventType.h"

namespace kibo {
class SceneObject;
}

namespace KiboUtils::Events {
class MouseEventSystem;
}

namespace KiboUtils::Interface {

// Runs `onTap` on every CLICK of the object's mouse event component, added when missing.
KiboUtils::Events::MouseEventSystem* listenForTaps(kibo::SceneObject& object, std::function<void()> onTap);

class InterfaceButton : public kibo::Component {
    KIBO_COMPONENT(InterfaceButton)
public:
    // Runs `onClick` on a CLICK of the object's mouse event component (added when missing); for a
    // user-interface button, on its click instead (the answer is then none).
    KiboUtils::Events::MouseEventSystem* listenForClicks(std::function<void()> onClick);

protected:
    void onCreate() override;
    virtual void handleMouseEvent(kibo::SceneObject* target, KiboUtils::Events::MouseEventType type);
};

}  // namespace KiboUtils::Interface
