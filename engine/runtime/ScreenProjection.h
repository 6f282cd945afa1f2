#pragma once
// The main camera's conversion between world and screen, which input and physics need without
// depending on the drawing module. The camera registers its conversion; until one does (a headless run
// without drawing, most unit tests) one world unit is one screen pixel.
//
// Screen coordinates are pixels with the origin at the bottom left, as in engine/input/Input.h.

#include <functional>

#include "engine/core/Math.h"

namespace kibo {

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

struct ScreenProjection {
    std::function<Vec2(Vec3 world)> worldToScreen;
    std::function<Ray(Vec2 screen)> screenPointToRay;
};

// Replaces the conversion; an empty projection (or one with an empty function) restores the default.
void setScreenProjection(ScreenProjection projection);

Vec2 worldToScreen(Vec3 world);
Ray screenPointToRay(Vec2 screen);

}  // namespace kibo
