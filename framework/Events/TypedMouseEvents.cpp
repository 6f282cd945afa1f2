/*
 * Registers three mouse event components that differ in the component type handed to subscribers.
 * Each describes itself through its own instantiation of the generic base, which supplies the
 * reflected field.
 */
#include "framework/Events/TypedMouseEvents.h"

namespace KiboUtils::Events {

KIBO_REGISTER_COMPONENT(SpriteMouseEvent, "SpriteMouseEvent")
KIBO_REGISTER_COMPONENT(SequenceMouseEvent, "SequenceMouseEvent")
KIBO_REGISTER_COMPONENT(NumberDisplayMouseEvent, "NumberDisplayMouseEvent")

void SpriteMouseEvent::describe(kibo::TypeBuilder<SpriteMouseEvent>& t) { t.base<GenericMouseEvent<kibo::SpriteRenderer>>(); }
void SequenceMouseEvent::describe(kibo::TypeBuilder<SequenceMouseEvent>& t) {
    t.base<GenericMouseEvent<Visual::ObjectSequence>>();
}
void NumberDisplayMouseEvent::describe(kibo::TypeBuilder<NumberDisplayMouseEvent>& t) {
    t.base<GenericMouseEvent<Visual::ObjectSequenceNumberDisplay>>();
}

}  // namespace KiboUtils::Events
