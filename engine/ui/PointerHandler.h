#pragma once
// What interface components receive from the pointer. The event system delivers each event to every
// PointerHandler on the object concerned: enter/exit to each object whose subtree the pointer entered
// or left; down, drag, up and click to the nearest object at or above the hit that handles presses.

#include "engine/core/Math.h"

namespace kibo {

class SceneObject;

struct PointerEventData {
    Vec2 position;       // screen pixels, bottom-left origin
    Vec2 delta;          // since the last event
    Vec2 pressPosition;  // where the press began
    SceneObject* pressed = nullptr;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // Whether down/up/click/drag go to this object (false: they go further up).
    virtual bool handlesPress() const { return true; }
    virtual void onPointerEnter(const PointerEventData&) {}
    virtual void onPointerExit(const PointerEventData&) {}
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
    virtual void onPointerClick(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
};

}  // namespace kibo
