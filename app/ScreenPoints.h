#pragma once
// Screen positions for automation. Its formats use pixels with the origin at the top left (as in a
// screenshot); the engine's input and screen rectangles have it at the bottom left.

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace kibo {
class Engine;
class SceneObject;
}  // namespace kibo

namespace kibo::app {

struct ScreenSize {
    int width = 1280;
    int height = 720;
};
// The platform's screen (the window, or the headless screen).
ScreenSize currentScreen();

// A point with the origin at the top left, in double: the difference of a float coordinate and the
// screen height is exact there, so a recorded point replays to the very same engine coordinate.
struct ScreenPoint {
    double x = 0, y = 0;
    bool operator==(const ScreenPoint&) const = default;
};
Vec2 engineFromTopLeft(ScreenPoint point, int screenHeight);
ScreenPoint topLeftFromEngine(Vec2 point, int screenHeight);
Rect topLeftRect(const Rect& engineRect, int screenHeight);

// Where an object without a known screen rectangle shows: its world position seen by a default
// camera (100 pixels a unit at 1080 pixels of height, the world's origin at the screen's centre).
Vec2 projectedWithDefaultCamera(const SceneObject& object, ScreenSize screen);

// In engine coordinates, the centre of the screen rectangle of the active object at `path` (names
// joined by "/", name[n] for the n-th sibling of a name), or its projected position when nothing
// knows its rectangle; empty, with `error` set, when there is no such active object.
std::optional<Vec2> objectCentre(const Engine& engine, const std::string& path, ScreenSize screen, std::string& error);

}  // namespace kibo::app
