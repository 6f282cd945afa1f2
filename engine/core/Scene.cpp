/*
 * Keeps a scene's owning list of root objects and walks slash-separated paths down from such a
 * list, one level of children per name. An empty path finds nothing.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <charconv>

#include "engine/core/SceneObject.h"

namespace kibo {

Scene::~Scene() = default;

// Sets the scene of this object only. A caller that adds an object with children must also pass
// the scene down to them.
void Scene::addRoot(std::shared_ptr<SceneObject> object) {
    object->scene_ = this;
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
}

// Hands the owning pointer to the caller, or null if the object is no root here. The object's
// scene_ stays set.
std::shared_ptr<SceneObject> Scene::removeRoot(SceneObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    auto keep = *it;
    roots_.erase(it);
    return keep;
}

SceneObject* Scene::findByPath(std::string_view path) const { return resolvePath(roots_, path); }

SceneObject* resolvePath(const std::vector<std::shared_ptr<SceneObject>>& siblings, std::string_view path) {
    const std::vector<std::shared_ptr<SceneObject>>* level = &siblings;
    SceneObject* found = nullptr;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        int wanted = 0;
        if (!part.empty() && part.back() == ']') {
            auto open = part.rfind('[');
            if (open != std::string_view::npos) {
                // For "B[12]" open is 1 and the size 5, so two characters, "12", are taken. Unless
                // they parse as a whole number, the brackets stay part of the name.
                std::string_view digits = part.substr(open + 1, part.size() - open - 2);
                auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), wanted);
                if (ec == std::errc() && ptr == digits.data() + digits.size()) part = part.substr(0, open);
                else wanted = 0;
            }
        }
        found = nullptr;
        for (const auto& candidate : *level) {
            if (candidate->isDestroyed() || candidate->name() != part) continue;
            // Counts down over live siblings of that name, so wanted 1 passes over the first match
            // and takes the second.
            if (wanted-- == 0) {
                found = candidate.get();
                break;
            }
        }
        if (!found) return nullptr;
        level = &found->children();
    }
    return found;
}

}  // namespace kibo
