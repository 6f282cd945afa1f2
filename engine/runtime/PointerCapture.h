#pragma once
// Whether an interface element takes the pointer at a screen position before the scene's colliders
// do. The interface module registers its test; without one nothing captures the pointer.

#include <functional>

#include "engine/core/Math.h"

namespace kibo {

using PointerCaptureTest = std::function<bool(Vec2 screen)>;
void setPointerCaptureTest(PointerCaptureTest test);
bool pointerCapturedByInterface(Vec2 screen);

}  // namespace kibo
