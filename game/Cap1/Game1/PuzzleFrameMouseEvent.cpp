/*
 * Registers the mouse event component for puzzle frames, with GenericMouseEvent as its base.
 */
#include "game/Cap1/Game1/PuzzleFrameMouseEvent.h"

KIBO_REGISTER_COMPONENT(PuzzleFrameMouseEvent, "PuzzleFrameMouseEvent")

void PuzzleFrameMouseEvent::describe(kibo::TypeBuilder<PuzzleFrameMouseEvent>& t) {
    t.base<KiboUtils::Events::GenericMouseEvent<PuzzleFrame>>();
}
