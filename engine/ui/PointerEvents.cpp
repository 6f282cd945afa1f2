/*
 * Registers the component without fields; its events are subscribed to in code.
 */
#include "engine/ui/PointerEvents.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(PointerEvents, "PointerEvents")
void PointerEvents::describe(TypeBuilder<PointerEvents>&) {}

}  // namespace kibo
