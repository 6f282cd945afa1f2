/*
 * Forwards the enter, exit, down, up and click calls of a pointer handler to one event each; drags
 * are not forwarded.
 */
#pragma once
// Pointer events of an interface element as events that code can subscribe to.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerHandler.h"

namespace kibo {

// handlesPress keeps its default of true, so adding this component makes the object take presses
// that would otherwise climb to a parent.
class PointerEvents : public Component, public PointerHandler {
    KIBO_COMPONENT(PointerEvents)
public:
    Event<const PointerEventData&> onEnter, onExit, onDown, onUp, onClick;
    void onPointerEnter(const PointerEventData& e) override { onEnter.raise(e); }
    void onPointerExit(const PointerEventData& e) override { onExit.raise(e); }
    void onPointerDown(const PointerEventData& e) override { onDown.raise(e); }
    void onPointerUp(const PointerEventData& e) override { onUp.raise(e); }
    void onPointerClick(const PointerEventData& e) override { onClick.raise(e); }
};

}  // namespace kibo
