#pragma once
// A loaded scene: its name and its root objects.

#include <memory>
#include <string>
#include <vector>

namespace kibo {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }

    void addRoot(std::shared_ptr<SceneObject> object);
    std::shared_ptr<SceneObject> removeRoot(SceneObject* object);
    // The first root (or path from a root) matching; includes inactive objects.
    SceneObject* findByPath(std::string_view path) const;

private:
    std::string name_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

// Resolves "A/B[1]/C" against a list of siblings; [n] is the n-th (from 0) sibling of that name.
SceneObject* resolvePath(const std::vector<std::shared_ptr<SceneObject>>& siblings, std::string_view path);

}  // namespace kibo
