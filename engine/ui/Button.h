#pragma once
// A pressable element: `onClick` when a press that began on it ends on it.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace kibo {

class Button : public Selectable {
    KIBO_COMPONENT(Button)
public:
    Event<> onClick;
    void onPointerClick(const PointerEventData&) override;
};

}  // namespace kibo
