#pragma once
// Taps on a puzzle frame, reported with the frame as the target.

#include "framework/Events/GenericMouseEvent.h"
#include "game/Cap1/Game1/PuzzleFrame.h"

class PuzzleFrameMouseEvent : public KiboUtils::Events::GenericMouseEvent<PuzzleFrame> {
    KIBO_COMPONENT(PuzzleFrameMouseEvent)
};
