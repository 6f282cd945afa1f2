#pragma once
// Turns the window's SDL events into queued input events.

#include <SDL2/SDL.h>

namespace kibo {

// `scaleX`, `scaleY`: drawable pixels per window unit; `width`, `height`: the drawable size in pixels.
void translateSdlEvent(const SDL_Event& event, float scaleX, float scaleY, int width, int height);

}  // namespace kibo
