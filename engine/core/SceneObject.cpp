/*
 * Maintains the tree of objects and tells components when they are created, enabled, disabled or
 * destroyed. The parent's children list or the scene's root list owns an object, while parent_ and
 * scene_ are plain back pointers that have to change together with those lists. A change of
 * effective activity runs down the tree through propagateActivation. Immediate destruction runs
 * the callbacks first and unlinks the object afterwards.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace kibo {

// The parent or the scene's root list keeps the object alive. A child takes over its parent's
// scene.
Ref<SceneObject> SceneObject::create(std::string name, SceneObject* parent) {
    auto object = std::shared_ptr<SceneObject>(new SceneObject(std::move(name)));
    if (parent) {
        object->parent_ = parent;
        object->scene_ = parent->scene_;
        parent->children_.push_back(object);
    } else {
        Engine::get().sceneForNewObjects().addRoot(object);
    }
    return Ref<SceneObject>(object);
}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    // An object without a scene counts as inactive, which lets a tree be put together before its
    // components are started.
    if (isDestroyed() || !scene_) return false;
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active || isDestroyed()) return;
    // The effective state is compared before and after, because under an inactive parent the flag
    // changes but nothing in the subtree starts or stops.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) propagateActivation(now);
}

void SceneObject::propagateActivation(bool becameActive) {
    // Components may add or remove components here; walk a snapshot.
    std::vector<std::shared_ptr<Component>> snapshot = components_;
    for (const auto& c : snapshot) {
        if (c->isDestroyed()) continue;
        if (becameActive) {
            // Creation waits for the first activation and happens once; later activations only
            // enable.
            if (!c->created_) c->runCreate();
            // Activity is checked again because a callback run just before may have switched this
            // object off.
            if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) c->runEnable();
        } else {
            // Only a component that was enabled gets the matching disable call. Its routines are
            // stopped either way.
            if (c->enabledCalled_) c->runDisable();
            if (Engine* engine = Engine::current()) engine->stopRoutines(*c);
        }
    }
    std::vector<std::shared_ptr<SceneObject>> children = children_;
    // A child whose own flag is off was inactive before and stays so, hence its whole subtree is
    // skipped.
    for (const auto& child : children)
        if (child->activeSelf_ && !child->isDestroyed()) child->propagateActivation(becameActive);
}

SceneObject* SceneObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject* SceneObject::findChild(std::string_view path) const { return resolvePath(children_, path); }

void SceneObject::setParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // Climbs from the new parent to its root; meeting this object there would mean a cycle, which
    // would make the upward loops endless.
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) throw InvalidOperationError("An object cannot become a child of itself or of its children.");
    // World values and activity must be read before the move, since they depend on the old
    // parents.
    Vec3 worldPosition = transform_.position();
    float worldRotation = transform_.rotation();
    Vec3 worldScale = transform_.lossyScale();
    bool was = activeInHierarchy();
    // Holds the object while it is in neither list; removeFromParent may drop the last other
    // owner.
    auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
    removeFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(self);
        scene_ = parent->scene_;
    } else {
        parent_ = nullptr;
        // removeFromParent leaves scene_ as it was, so an object moved to the root stays in its
        // scene.
        Scene& target = scene_ ? *scene_ : Engine::get().sceneForNewObjects();
        target.addRoot(self);
    }
    // The new parent may belong to another scene, so the descendants must follow.
    assignScene(scene_);
    if (keepWorldPosition) {
        transform_.setPosition(worldPosition);
        transform_.setRotation(worldRotation);
        Vec3 parentScale = parent ? parent->transform_.lossyScale() : Vec3{1, 1, 1};
        // Local scale is world scale over parent scale: 6 under a parent scaled by 2 becomes 3. A
        // parent axis of 0 cannot be divided out, so the world value is used as it is.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.setLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                  div(worldScale.z, parentScale.z)});
    }
    bool now = activeInHierarchy();
    if (was != now) propagateActivation(now);
}

// Returns 0 also when the object is in no list, so 0 alone does not prove that it comes first.
std::size_t SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots() : children_);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

// Affects children only; a root keeps its place.
void SceneObject::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
    if (it == list.end()) return;
    auto self = *it;
    list.erase(it);
    // The index applies to the list without the object: in A, B, C, moving A to 1 gives B, A, C.
    // Larger values put it last.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), self);
}

// Builds the path from the root down by recursion. The third child named B under A gives "A/B[2]",
// while the first stays plain "A/B".
std::string SceneObject::path() const {
    std::string own = name_;
    const auto* siblings = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots() : nullptr);
    if (siblings) {
        int before = 0;
        for (const auto& s : *siblings) {
            if (s.get() == this) break;
            if (s->name_ == name_) ++before;
        }
        if (before > 0) own += "[" + std::to_string(before) + "]";
    }
    return parent_ ? parent_->path() + "/" + own : own;
}

Component* SceneObject::addComponent(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    attach(std::move(component));
    return raw;
}

void SceneObject::attach(std::shared_ptr<Component> component) {
    if (isDestroyed()) throw MissingReferenceError("Cannot add a component to the destroyed object '" + name_ + "'.");
    component->owner_ = this;
    components_.push_back(component);
    // Owner, list entry and registration are in place before runCreate, so its code can already
    // reach the object and its other components.
    if (Engine* engine = Engine::current()) engine->registerComponent(*component);
    if (activeInHierarchy()) {
        component->runCreate();
        // Checked after runCreate, which may have disabled or destroyed the component or
        // deactivated the object. On an inactive object both calls wait for propagateActivation.
        if (component->enabled_ && !component->enabledCalled_ && !component->isDestroyed() && activeInHierarchy())
            component->runEnable();
    }
}

Component* SceneObject::getComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (!c->isDestroyed() && c->typeName() == typeName) return c.get();
    return nullptr;
}

Scene* SceneObject::scene() const { return scene_; }

bool SceneObject::persistent() const {
    Engine* engine = Engine::current();
    return engine && scene_ == &engine->persistentScene();
}

void SceneObject::keepAcrossScenes() {
    Engine& engine = Engine::get();
    // Only roots sit in a scene's list, so calling this on a child moves the whole tree it belongs
    // to.
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == &engine.persistentScene()) return;
    auto self = root->scene_ ? root->scene_->removeRoot(root)
                             : std::static_pointer_cast<SceneObject>(root->shared_from_this());
    engine.persistentScene().addRoot(self);
    // addRoot has set the scene of the root alone; this passes it on to the children.
    root->assignScene(&engine.persistentScene());
}

void SceneObject::assignScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->assignScene(scene);
}

void SceneObject::destroy(SceneObject* object) {
    // The mark keeps an object from being handed to the engine twice when destroy is called
    // repeatedly in a frame.
    if (!object || object->isDestroyed() || object->markedForDestroy_) return;
    object->markedForDestroy_ = true;
    Engine::get().markForDestroy(*object);
}

void SceneObject::destroyNow(SceneObject* object) {
    if (!object || object->isDestroyed()) return;
    // Keeps the object alive through removeFromParent, which may erase the last other owning
    // pointer. The callbacks run while it is still linked to its parent.
    auto keep = std::static_pointer_cast<SceneObject>(object->shared_from_this());
    object->runDestroy();
    object->removeFromParent();
}

void SceneObject::destroy(Component* component) {
    if (!component || component->isDestroyed()) return;
    Engine::get().markForDestroy(*component);
}

void SceneObject::destroyNow(Component* component) {
    if (!component || component->isDestroyed()) return;
    // Without this pointer, erasing the list entry could free the component while it is still
    // being compared.
    auto keep = std::static_pointer_cast<Component>(component->shared_from_this());
    component->runDestroy();
    if (SceneObject* owner = component->owner_) {
        auto& list = owner->components_;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; }),
                   list.end());
    }
}

void SceneObject::runDestroy() {
    if (isDestroyed()) return;
    // The whole subtree is disabled before the first component in it is destroyed. Then come this
    // object's components, then its children, and the object itself is marked last, since
    // activeInHierarchy is false once it is.
    if (activeInHierarchy()) propagateActivation(false);
    std::vector<std::shared_ptr<Component>> snapshot = components_;
    for (const auto& c : snapshot) c->runDestroy();
    std::vector<std::shared_ptr<SceneObject>> children = children_;
    for (const auto& child : children) child->runDestroy();
    markDestroyed();
}

// Drops an owning pointer, so the caller must hold its own. scene_ stays set, and setParent relies
// on that.
void SceneObject::removeFromParent() {
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; }),
                   list.end());
        parent_ = nullptr;
    } else if (scene_) {
        scene_->removeRoot(this);
    }
}

SceneObject* SceneObject::find(std::string_view nameOrPath) {
    Engine& engine = Engine::get();
    if (nameOrPath.find('/') != std::string_view::npos) {
        SceneObject* o = engine.findByPath(nameOrPath);
        // The path yields one object regardless of activity; if that one is inactive the result is
        // null and no further match is tried.
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    for (SceneObject* o : engine.allObjects(false))
        if (o->name() == nameOrPath) return o;
    return nullptr;
}

}  // namespace kibo
