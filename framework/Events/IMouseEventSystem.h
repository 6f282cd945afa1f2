#pragma once
// What the mouse event processor needs of every mouse event component.

#include "framework/Events/MouseEventType.h"

namespace KiboUtils::Events {

class IMouseEventSystem {
public:
    virtual ~IMouseEventSystem() = default;
    virtual bool entered() const = 0;
    virtual void entered(bool value) = 0;
    virtual bool canProces() const = 0;
    virtual void dispatchMouse(MouseEventType type) = 0;
};

}  // namespace KiboUtils::Events
