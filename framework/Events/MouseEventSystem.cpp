/*
 * Registers MouseEventSystem and describes it to the type registry through its generic base.
 */
#include "framework/Events/MouseEventSystem.h"

namespace KiboUtils::Events {

KIBO_REGISTER_COMPONENT(MouseEventSystem, "MouseEventSystem")

void MouseEventSystem::describe(kibo::TypeBuilder<MouseEventSystem>& t) { t.base<GenericMouseEvent<kibo::SceneObject>>(); }

}  // namespace KiboUtils::Events
