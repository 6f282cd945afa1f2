#pragma once
// The main camera's conversion between world and screen, which input and physics need without
// depending on the drawing module. The camera registers its conversion; until one does, the default is
// a 1920 x 1080 screen seen by an orthographic camera at the origin showing 5.4 world units above and
// below its centre (100 pixels per unit, the screen centre at world 0, 0).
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
// The x and y of the world ray through a screen point (for orthographic cameras, the world point
// under it).
Vec2 screenToWorld(Vec2 screen);

// The default conversion, for installed conversions that have no camera to ask.
Vec2 defaultWorldToScreen(Vec3 world);
Ray defaultScreenPointToRay(Vec2 screen);

}  // namespace kibo
