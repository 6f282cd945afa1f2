/*
 * Builds a JSON tree of the scene by recursion: describeScene passes the roots to describeRoots,
 * which calls describeObject for each, which in turn passes the children back to describeRoots.
 * Objects and components already marked destroyed are left out, and a destroyed object's children
 * go with it. The screen height travels down unchanged because each rectangle is flipped to a
 * top-left origin.
 */
#include "app/ObjectTree.h"

#include <exception>

#include "app/ScreenPoints.h"
#include "engine/core/Engine.h"
#include "engine/runtime/Services.h"

namespace kibo::app {
namespace {

nlohmann::ordered_json describeComponent(const Component& component) {
    nlohmann::ordered_json out;
    out["type"] = component.typeName();
    out["enabled"] = component.enabled();
    nlohmann::json state = nlohmann::json::object();
    // A component that throws costs only its own state: the message goes into "stateError", the
    // rest of the tree is still built, and whatever was filled in before the throw is kept.
    try {
        component.describeState(state);
    } catch (const std::exception& e) {
        out["stateError"] = e.what();
    }
    if (state.is_object()) {
        // The component's own "type" and "enabled" keys are dropped so that they cannot overwrite
        // the values set above.
        for (const auto& [key, value] : state.items())
            if (key != "type" && key != "enabled") out[key] = value;
    }
    return out;
}

nlohmann::ordered_json describeRoots(const std::vector<std::shared_ptr<SceneObject>>& roots, int screenHeight) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& root : roots)
        if (!root->isDestroyed()) list.push_back(describeObject(*root, screenHeight));
    return list;
}

}  // namespace

nlohmann::ordered_json describeObject(const SceneObject& object, int screenHeight) {
    nlohmann::ordered_json out;
    out["name"] = object.name();
    out["path"] = object.path();
    out["active"] = object.activeInHierarchy();
    Vec3 p = object.transform().position();
    out["position"] = {p.x, p.y, p.z};
    if (std::optional<Rect> rect = screenRectOf(object)) {
        Rect r = topLeftRect(*rect, screenHeight);
        out["screenRect"] = {r.x, r.y, r.width, r.height};
    } else {
        out["screenRect"] = nullptr;
    }
    out["components"] = nlohmann::ordered_json::array();
    for (const auto& c : object.components())
        if (!c->isDestroyed()) out["components"].push_back(describeComponent(*c));
    out["children"] = describeRoots(object.children(), screenHeight);
    return out;
}

nlohmann::ordered_json describeScene(Engine& engine, int screenHeight) {
    nlohmann::ordered_json out;
    Scene* scene = engine.activeScene();
    out["scene"] = engine.activeSceneName();
    // Without an active scene the list is an empty array, not null, so a reader can iterate it
    // either way.
    out["objects"] = scene ? describeRoots(scene->roots(), screenHeight) : nlohmann::ordered_json::array();
    out["persistent"] = describeRoots(engine.persistentScene().roots(), screenHeight);
    return out;
}

}  // namespace kibo::app
