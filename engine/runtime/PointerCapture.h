#pragma once
// Interface elements (buttons, sliders, dialogs) take the pointer before the scene's colliders do.
// The interface module registers capture tests; the scene's pointer handling asks them before it
// looks for colliders. Without any test nothing captures the pointer.

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"

namespace kibo {

// True when something at that screen point (pixels, bottom-left origin) takes the pointer.
using PointerCaptureTest = std::function<bool(Vec2 screen)>;
using PointerCaptureId = std::uint64_t;

class PointerCapture {
public:
    static PointerCaptureId add(PointerCaptureTest capturesPointer);
    // An unknown id changes nothing.
    static void remove(PointerCaptureId id);
    // Asks every registered test; a test that throws counts as not capturing.
    static bool capturesPointer(Vec2 screenPoint);
};

}  // namespace kibo
