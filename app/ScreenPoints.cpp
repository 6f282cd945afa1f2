/*
 * Converts points and rectangles between the top-left origin of automation and the engine's
 * bottom-left one, and finds where a scene object sits on screen. The vertical flip is height
 * minus y in both directions, done in double.
 */
#include "app/ScreenPoints.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Services.h"

namespace kibo::app {
namespace {

float flip(float y, int screenHeight) { return static_cast<float>(static_cast<double>(screenHeight) - static_cast<double>(y)); }

constexpr float kReferenceHeight = 1080;
constexpr float kReferencePixelsPerUnit = 100;

}  // namespace

ScreenSize currentScreen() {
    const Platform& p = Platform::get();
    return {p.screenWidth(), p.screenHeight()};
}

Vec2 engineFromTopLeft(ScreenPoint point, int screenHeight) {
    return {static_cast<float>(point.x), static_cast<float>(static_cast<double>(screenHeight) - point.y)};
}
ScreenPoint topLeftFromEngine(Vec2 point, int screenHeight) {
    return {static_cast<double>(point.x), static_cast<double>(screenHeight) - static_cast<double>(point.y)};
}

Rect topLeftRect(const Rect& r, int screenHeight) {
    // The top edge becomes the new y, hence the height is added before flipping: y 100 and height
    // 50 on a 720 screen give 720 - 150 = 570.
    return {r.x, flip(r.y + r.height, screenHeight), r.width, r.height};
}

Vec2 projectedWithDefaultCamera(const SceneObject& object, ScreenSize screen) {
    // Scales with height only. At 1280x720 a unit is about 66.7 pixels, so world (3, 0) lands at
    // (840, 360).
    float perUnit = kReferencePixelsPerUnit * static_cast<float>(screen.height) / kReferenceHeight;
    Vec3 world = object.transform().position();
    return {static_cast<float>(screen.width) / 2 + world.x * perUnit, static_cast<float>(screen.height) / 2 + world.y * perUnit};
}

std::optional<Vec2> objectCentre(const Engine& engine, const std::string& path, ScreenSize screen, std::string& error) {
    SceneObject* object = path.empty() ? nullptr : engine.findByPath(path);
    if (!object) {
        error = "there is no object \"" + path + "\" in the scene";
        return std::nullopt;
    }
    if (!object->activeInHierarchy()) {
        error = "the object \"" + path + "\" is not active";
        return std::nullopt;
    }
    // A known rectangle wins; the projection is the fallback and looks only at the object's
    // position, not its size.
    if (std::optional<Rect> rect = screenRectOf(*object)) return Vec2{rect->x + rect->width / 2, rect->y + rect->height / 2};
    return projectedWithDefaultCamera(*object, screen);
}

}  // namespace kibo::app
