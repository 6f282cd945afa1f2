#pragma once
// Behaviour attached to a scene object. The engine calls the lifecycle hooks in the frame order
// written next to the loop (engine/core/Engine.cpp).

#include <functional>
#include <string>
#include <vector>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace kibo {

class SceneObject;
class Transform;
class Engine;
class Collider2D;
struct Collision2D;
struct TypeInfo;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

    // The registered type name (scene data), or the C++ class name for unregistered types.
    std::string typeName() const;
    const TypeInfo* typeInfo() const;

    template <class T>
    T* getComponent() const;

    // Routines hosted on this component end when it is destroyed or its object is deactivated.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineHandle handle) const;

    // Delayed calls by method name: the method is looked up among the type's registered methods.
    void invoke(const std::string& methodName, double delaySeconds);
    void invokeRepeating(const std::string& methodName, double delaySeconds, double repeatSeconds);
    // A delayed call of a given function, cancellable under `name`.
    void invoke(const std::string& name, double delaySeconds, std::function<void()> call);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;
    bool isInvoking() const;

    // Runs a registered method now; false when the type has no method of that name.
    bool callMethod(std::string_view methodName);

    // What tools may read of this component (the automation driver's object tree), added to `out`.
    virtual void describeState(nlohmann::json& /*out*/) const {}
    // What the content checker should report about this component as authored (an array shorter than
    // the game needs, a clip name that will not be found), one sentence a problem. Runs on freshly read
    // scene data, before any lifecycle.
    virtual void checkContent(std::vector<std::string>& /*problems*/) const {}

    bool created() const { return created_; }
    bool started() const { return started_; }

protected:
    Component() = default;

    // When the object is first active in the hierarchy.
    virtual void onCreate() {}
    // Before the first update.
    virtual void onStart() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}

public:
    // Contacts, delivered to every component of both objects.
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class SceneReader;

    void runCreate();
    void runEnable();
    void runDisable();
    void runStart();
    void runDestroy();
    // Runs a hook; an exception from it is logged and goes no further, as for every engine callback.
    void guarded(void (Component::*hook)());

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyRan_ = false;
    std::uint64_t creationIndex_ = 0;
};

}  // namespace kibo
