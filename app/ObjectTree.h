#pragma once
// The active scene's objects as the automation driver answers them: for each object its name, path
// from the scene root, whether it is active in the hierarchy, world position, screen rectangle (top
// left origin, null when nothing knows it) and components with their readable state.

#include <nlohmann/json.hpp>

namespace kibo {
class Engine;
class SceneObject;
}  // namespace kibo

namespace kibo::app {

nlohmann::ordered_json describeObject(const SceneObject& object, int screenHeight);
// {"scene":NAME,"objects":[roots in order],"persistent":[objects kept across scenes]}
nlohmann::ordered_json describeScene(Engine& engine, int screenHeight);

}  // namespace kibo::app
