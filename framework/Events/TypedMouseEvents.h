#pragma once
// Mouse event components whose subscribers receive one of the object's components as the target.

#include "engine/render/SpriteRenderer.h"
#include "framework/Events/GenericMouseEvent.h"
#include "framework/Visual/ObjectSequence.h"
#include "framework/Visual/ObjectSequenceNumberDisplay.h"

namespace KiboUtils::Events {

class SpriteMouseEvent : public GenericMouseEvent<kibo::SpriteRenderer> {
    KIBO_COMPONENT(SpriteMouseEvent)
};

class SequenceMouseEvent : public GenericMouseEvent<Visual::ObjectSequence> {
    KIBO_COMPONENT(SequenceMouseEvent)
};

class NumberDisplayMouseEvent : public GenericMouseEvent<Visual::ObjectSequenceNumberDisplay> {
    KIBO_COMPONENT(NumberDisplayMouseEvent)
};

}  // namespace KiboUtils::Events
