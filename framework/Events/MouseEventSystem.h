#pragma once

#include "framework/Events/GenericMouseEvent.h"

namespace KiboUtils::Events {

// Mouse events whose target is the scene object itself.
class MouseEventSystem : public GenericMouseEvent<kibo::SceneObject> {
    KIBO_COMPONENT(MouseEventSystem)
};

}  // namespace KiboUtils::Events
