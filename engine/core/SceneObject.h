#pragma once
// A node of a scene: name, active flag, transform, children and components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace kibo {

class Scene;
class Engine;

class SceneObject : public Object {
public:
    // Creates an object at the root of the active scene (or under `parent`), active.
    static Ref<SceneObject> create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t index) const;
    // Direct child by name, or by a path of names joined with "/" (name[n] picks the n-th of that name).
    SceneObject* findChild(std::string_view path) const;
    // Moves the object under a new parent (nullptr: scene root). Keeps the world position by default.
    void setParent(SceneObject* parent, bool keepWorldPosition = true);
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);

    // "Root/Child/Leaf", with [n] after a name shared by earlier siblings.
    std::string path() const;

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::shared_ptr<T>(new T(std::forward<Args>(args)...));
        attach(component);
        return component.get();
    }
    Component* addComponent(std::shared_ptr<Component> component);

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->isDestroyed()) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->isDestroyed()) out.push_back(typed);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = getComponent<T>()) return own;
        for (const auto& child : children_)
            if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* found = o->getComponent<T>()) return found;
        return nullptr;
    }
    Component* getComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    Scene* scene() const;
    bool persistent() const;
    // The object (a root) survives scene changes.
    void keepAcrossScenes();

    // Marks for destruction at the end of the frame / destroys now. Children go with their parent.
    static void destroy(SceneObject* object);
    static void destroyNow(SceneObject* object);
    static void destroy(Component* component);
    static void destroyNow(Component* component);

    // The first object of that name (or path from a root) among the live objects, active ones only.
    static SceneObject* find(std::string_view nameOrPath);

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend class SceneReader;

    explicit SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}
    void attach(std::shared_ptr<Component> component);
    void propagateActivation(bool becameActive);
    void runDestroy();
    void removeFromParent();
    void assignScene(Scene* scene);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* c : getComponents<T>()) out.push_back(c);
        for (const auto& child : children_) child->collectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    bool activeSelf_ = true;
    bool markedForDestroy_ = false;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return owner_ ? owner_->getComponent<T>() : nullptr;
}

}  // namespace kibo
