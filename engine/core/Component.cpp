/*
 * Runs a component's lifecycle hooks and hands its routines and delayed calls to the current
 * engine. Flags record which hooks have run, and each is set before its hook is called through
 * guarded(), so a hook that throws or re-enters is not run a second time. Enabling creates the
 * component first if needed; destruction closes an open enable, drops queued work and then calls
 * onDestroy. Calls by method name go through the type registry, so they work only for registered
 * types.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Console.h"

namespace kibo {
namespace {

std::string demangle(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the free below; on failure the raw
    // name is used. Only the text after the last :: is returned, so kibo::Sprite gives Sprite.
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && out ? out : name;
    std::free(out);
    auto colon = result.rfind("::");
    return colon == std::string::npos ? result : result.substr(colon + 2);
}

}  // namespace

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // While the object is inactive in the hierarchy only the flag changes and no hook runs.
    if (isDestroyed() || !owner_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        // A component that has been disabled so far may not have been created yet; onCreate must
        // come before its first onEnable.
        if (!created_) runCreate();
        if (!enabledCalled_) runEnable();
    } else if (enabledCalled_) {
        runDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !isDestroyed() && owner_ && owner_->activeInHierarchy();
}

const TypeInfo* Component::typeInfo() const { return TypeRegistry::instance().find(std::type_index(typeid(*this))); }

std::string Component::typeName() const {
    if (const TypeInfo* info = typeInfo()) return info->name;
    return demangle(typeid(*this).name());
}

RoutineHandle Component::startRoutine(Routine routine) { return Engine::get().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineHandle handle) { Engine::get().stopRoutine(handle); }
void Component::stopAllRoutines() { Engine::get().stopRoutines(*this); }
bool Component::isRoutineRunning(RoutineHandle handle) const { return Engine::get().routineRunning(handle); }

void Component::invoke(const std::string& methodName, double delaySeconds) {
    // A repeat of 0 makes the engine run the call once and then drop it.
    invokeRepeating(methodName, delaySeconds, 0);
}

void Component::invokeRepeating(const std::string& methodName, double delaySeconds, double repeatSeconds) {
    const TypeInfo* info = typeInfo();
    auto method = info ? info->methods.find(methodName) : decltype(info->methods.end()){};
    if (!info || method == info->methods.end()) {
        Console::error("Trying to invoke method " + typeName() + "." + methodName + " which does not exist.");
        return;
    }
    auto fn = method->second;
    // The lambda keeps a raw pointer. It is valid when called because the engine first locks its
    // weak reference to the host.
    Engine::get().scheduleInvoke(*this, methodName, delaySeconds, repeatSeconds, [this, fn] { fn(*this); });
}

void Component::invoke(const std::string& name, double delaySeconds, std::function<void()> call) {
    Engine::get().scheduleInvoke(*this, name, delaySeconds, 0, std::move(call));
}

void Component::cancelInvoke(const std::string& name) { Engine::get().cancelInvoke(*this, &name); }
void Component::cancelInvoke() { Engine::get().cancelInvoke(*this, nullptr); }
bool Component::isInvoking(const std::string& name) const { return Engine::get().isInvoking(*this, &name); }
bool Component::isInvoking() const { return Engine::get().isInvoking(*this, nullptr); }

bool Component::callMethod(std::string_view methodName) {
    const TypeInfo* info = typeInfo();
    if (!info) return false;
    auto method = info->methods.find(methodName);
    if (method == info->methods.end()) return false;
    method->second(*this);
    return true;
}

void Component::guarded(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& e) {
        Console::exception(typeName() + ": " + e.what());
    }
}

void Component::runCreate() {
    if (created_ || isDestroyed()) return;
    created_ = true;
    guarded(&Component::onCreate);
}

void Component::runEnable() {
    if (enabledCalled_ || isDestroyed()) return;
    enabledCalled_ = true;
    guarded(&Component::onEnable);
}

void Component::runDisable() {
    if (!enabledCalled_) return;
    enabledCalled_ = false;
    guarded(&Component::onDisable);
}

void Component::runStart() {
    if (started_ || isDestroyed()) return;
    started_ = true;
    guarded(&Component::onStart);
}

void Component::runDestroy() {
    if (destroyRan_) return;
    destroyRan_ = true;
    if (enabledCalled_) runDisable();
    // Uses current() because get() throws when no engine is alive, and a component may outlive its
    // engine.
    if (Engine* engine = Engine::current()) {
        engine->stopRoutines(*this);
        engine->cancelInvoke(*this, nullptr);
    }
    // A component that never got onCreate gets no onDestroy either.
    if (created_) guarded(&Component::onDestroy);
    markDestroyed();
}

}  // namespace kibo
