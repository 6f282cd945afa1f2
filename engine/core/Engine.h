#pragma once
// The world of one run: scenes, objects, components, time, routines, delayed calls and the engine
// systems. Engine::step runs one frame in the fixed order written in Engine.cpp.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace kibo {

struct EngineOptions {
    std::filesystem::path contentDir = "content";
    std::uint64_t seed = 1;
    float fixedDeltaTime = 0.02f;
    bool headless = true;
};

// The asynchronous load of a scene. Done once the scene is active, or once the load failed (the
// previous scene then stays).
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}
    const std::string& sceneName() const { return sceneName_; }
    bool isDone() const { return done_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    float progress() const { return done_ ? 1.0f : 0.9f; }

private:
    friend class Engine;
    std::string sceneName_;
    bool done_ = false;
    std::string error_;
    bool started_ = false;
};

enum class FrameStage {
    Idle,
    Input,
    Physics,
    Update,
    Routines,
    Tweens,
    LateUpdate,
    Draw,
    EndOfFrame,
    Cleanup,
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the running program (the last one created and still alive).
    static Engine* current();
    static Engine& get();

    const EngineOptions& options() const { return options_; }
    const std::filesystem::path& contentDir() const { return options_.contentDir; }
    bool headless() const { return options_.headless; }

    // Runs one frame whose unscaled length is `step` seconds.
    void step(double stepSeconds);
    FrameStage stage() const { return stage_; }
    TimeState& timeState() { return time_; }
    RandomGenerator& random() { return random_; }

    // Scenes.
    Scene* activeScene() const { return activeScene_.get(); }
    std::string activeSceneName() const;
    bool sceneExists(const std::string& name) const;
    std::filesystem::path scenePath(const std::string& name) const;
    // Replaces the active scene now (start-up and tests). False, with the error logged, when the
    // scene cannot be loaded; the previous scene then stays.
    bool loadSceneNow(const std::string& name);
    // Replaces the active scene at the end of the current frame (or of the next one, outside a frame).
    void loadScene(const std::string& name);
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(const std::string& name);
    Scene& persistentScene() { return *persistentScene_; }
    void onSceneChanged(std::function<void(const std::string&)> listener);

    // Templates: a file under templates/ with one root object.
    Ref<SceneObject> instantiate(const TemplateRef& tmpl, SceneObject* parent = nullptr);

    // Every live object, roots first then their children (active scene, then survivors).
    std::vector<SceneObject*> allObjects(bool includeInactive = false) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (SceneObject* o : allObjects(includeInactive))
            if (T* c = o->getComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (SceneObject* o : allObjects(includeInactive))
            for (T* c : o->getComponents<T>()) out.push_back(c);
        return out;
    }
    // By path from the roots (active scene first), including inactive objects.
    SceneObject* findByPath(std::string_view path) const;

    template <class T>
    T* system() const {
        for (const auto& s : systems_)
            if (auto* typed = dynamic_cast<T*>(s.get())) return typed;
        return nullptr;
    }
    void addSystem(std::unique_ptr<EngineSystem> system);

    // Work queued by components.
    RoutineHandle startRoutine(Component& host, Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopRoutines(const Component& host);
    bool routineRunning(RoutineHandle handle) const;
    std::size_t runningRoutineCount() const;

    void scheduleInvoke(Component& host, const std::string& name, double delay, double repeat, std::function<void()> call);
    void cancelInvoke(const Component& host, const std::string* name);
    bool isInvoking(const Component& host, const std::string* name) const;

    void markForDestroy(SceneObject& object);
    void markForDestroy(Component& component);
    void registerComponent(Component& component);

    // Runs a callback at the end of every frame, after destruction (automation, screenshots).
    void onFrameEnd(std::function<void()> callback);

    // Set on SceneObjects created outside any scene load, so that tests can build scenes by hand.
    Scene& sceneForNewObjects();

private:
    struct RoutineTask;
    struct InvokeEntry;

    void runPhysics();
    void runUpdates();
    void runFixedUpdates();
    void runLateUpdates();
    void runRoutines(bool endOfFrame);
    void runInvokes();
    void runDestruction();
    void completeSceneLoads();
    void stepTask(RoutineTask& task);
    bool taskReady(RoutineTask& task, bool endOfFrame) const;
    bool replaceScene(const std::string& name, std::string* error);
    std::vector<std::shared_ptr<Component>> liveComponents();

    EngineOptions options_;
    TimeState time_;
    RandomGenerator random_;
    FrameStage stage_ = FrameStage::Idle;
    Engine* previous_ = nullptr;

    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::string pendingLoad_;
    std::vector<std::shared_ptr<SceneLoadOperation>> asyncLoads_;
    std::vector<std::function<void(const std::string&)>> sceneChangedListeners_;

    std::vector<std::weak_ptr<Component>> components_;
    std::uint64_t nextCreationIndex_ = 1;

    std::vector<std::unique_ptr<RoutineTask>> routines_;
    std::uint64_t nextRoutineId_ = 1;
    std::vector<InvokeEntry> invokes_;
    std::uint64_t nextInvokeOrder_ = 1;

    std::vector<std::weak_ptr<SceneObject>> destroyObjects_;
    std::vector<std::weak_ptr<Component>> destroyComponents_;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::function<void()>> frameEndCallbacks_;
};

}  // namespace kibo
