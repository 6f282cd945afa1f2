#pragma once
// Helpers for tests that draw: a screen of a given size with a main camera, solid sprites, and pixels
// read back from the offscreen picture (bottom-left origin, as screen points).

#include <SDL2/SDL.h>

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace kibo::test {

using Rgba = std::array<int, 4>;

// Sets the headless screen size and makes a main camera at the origin (z -10).
Camera* makeScreen(int width, int height, float orthographicSize = 5.4f);
// A square sprite object of one colour, `size` world units wide, at `position`.
SpriteRenderer* makeSquare(const std::string& name, Color color, Vec3 position, float size = 1.0f,
                           const std::string& layer = "Default", int order = 0);
// Draws the current state offscreen and reads one pixel.
Rgba pixelAt(int x, int y);
Rgba pixelOf(SDL_Surface* surface, int x, int y);

}  // namespace kibo::test
