/*
 * Drives the world frame by frame. Each step advances the clocks, then passes control through the
 * systems, the components, the routines and the delayed calls, and ends with destruction and scene
 * replacement. Components, routines and calls are held in lists that user code may extend while
 * they are being run, so the loops work on snapshots, fixed counts or copies, and removal is done
 * by marking first and erasing after the pass. Exceptions from callbacks are logged at the call,
 * so one failing callback does not end the frame.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/SceneReader.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Console.h"

namespace kibo {
namespace {

// Engines nest: each one saves the previous value here and restores it on destruction, so they
// must be destroyed in reverse order of creation.
Engine* gCurrent = nullptr;

// Registrars may run during static initialisation, in an unspecified order between source files.
// Creating the list on first use makes it ready for whichever comes first, and it is never
// deleted, so no static destructor can find it gone.
std::vector<EngineSystemFactory>& systemFactories() {
    static auto* list = new std::vector<EngineSystemFactory>();
    return *list;
}

template <class F>
void guardedCall(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Console::exception(std::string(what) + ": " + e.what());
    }
}

}  // namespace

EngineSystemRegistrar::EngineSystemRegistrar(EngineSystemFactory factory) {
    systemFactories().push_back(std::move(factory));
}
const std::vector<EngineSystemFactory>& EngineSystemRegistrar::factories() { return systemFactories(); }

// One running routine with those nested in it. The back of the stack is the one being stepped, and
// those below wait for it to finish. The host is held weakly, so a queued routine does not keep
// its component alive. Setting finished is how a task is stopped; runRoutines erases it later.
struct Engine::RoutineTask {
    std::uint64_t id = 0;
    std::weak_ptr<Component> host;
    std::vector<std::shared_ptr<Routine>> stack;
    Instruction wait = NextFrame{};
    std::uint64_t yieldFrame = 0;
    bool yieldedAtEndOfFrame = false;
    double wakeTime = 0;
    bool finished = false;
};

// A delayed call. The order number is unique, so it both breaks ties between equal due times and
// identifies the entry after the vector has moved its elements.
struct Engine::InvokeEntry {
    std::weak_ptr<Component> host;
    std::string name;
    double due = 0;
    double repeat = 0;
    std::uint64_t scheduledFrame = 0;
    std::uint64_t order = 0;
    std::function<void()> call;
    bool cancelled = false;
};

Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
    previous_ = gCurrent;
    // Set before the systems are built, so a factory can already use Engine::get() and both
    // scenes.
    gCurrent = this;
    time_.fixedDeltaTime = options_.fixedDeltaTime;
    activeScene_ = std::make_unique<Scene>("Untitled");
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad");
    for (const auto& factory : systemFactories())
        if (auto system = factory(*this)) addSystem(std::move(system));
}

Engine::~Engine() {
    // Objects go first (their components may still talk to systems), then the systems.
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        // A copy of the list, so that destroying a root cannot disturb the iteration.
        auto roots = scene->roots();
        for (auto& root : roots) guardedCall("destroy", [&] { SceneObject::destroyNow(root.get()); });
    }
    // Queued routines and calls may own captured state, so they are released while the systems
    // still exist.
    routines_.clear();
    invokes_.clear();
    systems_.clear();
    activeScene_.reset();
    persistentScene_.reset();
    // Restored last: components and systems being torn down can still reach this engine through
    // current().
    gCurrent = previous_;
}

Engine* Engine::current() { return gCurrent; }

Engine& Engine::get() {
    if (!gCurrent) throw InvalidOperationError("No engine is running.");
    return *gCurrent;
}

void Engine::addSystem(std::unique_ptr<EngineSystem> system) {
    systems_.push_back(std::move(system));
    // The sort is stable, so systems of equal order run in the order they were added.
    std::stable_sort(systems_.begin(), systems_.end(), [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

Scene& Engine::sceneForNewObjects() { return *activeScene_; }

std::string Engine::activeSceneName() const { return activeScene_ ? activeScene_->name() : std::string(); }

// One frame, always in this order:
//   1. input;
//   2. physics at the fixed step (zero or more steps), each followed by fixedUpdate and that step's
//      trigger and collision callbacks;
//   3. update, in creation order (onStart first for components that have not started);
//   4. routines waiting for the next frame or for time, then delayed calls that are due;
//   5. tweens;
//   6. lateUpdate;
//   7. drawing;
//   8. routines waiting for the end of the frame;
//   9. destruction of objects marked during the frame, then completion of scene loads.
void Engine::step(double stepSeconds) {
    if (stepSeconds < 0) stepSeconds = 0;
    // Counted before any stage runs. Work queued between frames therefore carries an older frame
    // number and can run in this frame, while work queued during the frame can be told apart.
    time_.frameCount += 1;
    time_.unscaledDeltaTime = static_cast<float>(stepSeconds);
    // Only the scaled clock follows timeScale: a step of 0.02 at scale 0.5 advances time by 0.01
    // and unscaledTime by 0.02.
    time_.deltaTime = static_cast<float>(stepSeconds * time_.timeScale);
    time_.unscaledTime += stepSeconds;
    time_.time += stepSeconds * time_.timeScale;

    stage_ = FrameStage::Input;
    for (auto& s : systems_) guardedCall("input", [&] { s->readInput(*this); });

    stage_ = FrameStage::Physics;
    runPhysics();

    stage_ = FrameStage::Update;
    runUpdates();

    stage_ = FrameStage::Routines;
    runRoutines(false);
    runInvokes();

    stage_ = FrameStage::Tweens;
    for (auto& s : systems_) guardedCall("tweens", [&] { s->updateTweens(*this); });

    stage_ = FrameStage::LateUpdate;
    runLateUpdates();

    stage_ = FrameStage::Draw;
    for (auto& s : systems_) guardedCall("draw", [&] { s->draw(*this); });

    stage_ = FrameStage::EndOfFrame;
    runRoutines(true);

    stage_ = FrameStage::Cleanup;
    // Destruction precedes scene loads, so objects marked while a new scene comes alive stay until
    // the next frame's cleanup.
    runDestruction();
    completeSceneLoads();
    // Iterates a copy, since a callback may register another one; that one first runs in the next
    // frame.
    for (auto& callback : std::vector(frameEndCallbacks_)) guardedCall("frame end", callback);
    stage_ = FrameStage::Idle;
}

// Spends scaled frame time in fixed steps and carries the remainder over. With a fixed step of
// 0.02, a frame of 0.05 runs two steps and leaves 0.01 for the next frame. A time scale of 0 adds
// nothing, so physics stands still.
void Engine::runPhysics() {
    time_.fixedAccumulator += time_.deltaTime;
    // A long frame (a stall) is not caught up with more than a few steps.
    int guard = 8;
    while (time_.fixedAccumulator + 1e-9 >= time_.fixedDeltaTime && guard-- > 0) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        for (auto& s : systems_) guardedCall("physics", [&] { s->physicsStep(*this, time_.fixedDeltaTime); });
        runFixedUpdates();
        for (auto& s : systems_) guardedCall("contacts", [&] { s->deliverContacts(*this); });
    }
    // The guard goes below zero only when a ninth step was due. At a step of 0.02, a frame of 0.5
    // runs eight steps and drops the remaining 0.34; a frame of 0.17 also runs eight but keeps its
    // 0.01.
    if (guard < 0) time_.fixedAccumulator = 0;
}

// Returns owning pointers in registration order. Components destroyed during a pass stay valid in
// memory until it ends, and those registered during it wait for the next pass.
std::vector<std::shared_ptr<Component>> Engine::liveComponents() {
    std::vector<std::shared_ptr<Component>> out;
    out.reserve(components_.size());
    std::size_t dead = 0;
    for (const auto& weak : components_) {
        auto c = weak.lock();
        if (c && !c->isDestroyed())
            out.push_back(std::move(c));
        else
            ++dead;
    }
    // Compacts only when over 64 entries are dead and they outnumber the live ones: 100 dead of
    // 180 triggers it, 100 of 300 does not. This keeps the cost of rebuilding rare.
    if (dead > 64 && dead * 2 > components_.size()) {
        components_.clear();
        for (const auto& c : out) components_.push_back(c);
    }
    return out;
}

void Engine::runFixedUpdates() {
    for (const auto& c : liveComponents()) {
        if (!c->isActiveAndEnabled()) continue;
        // Physics comes before update in a frame, so onStart may run here first.
        if (!c->started_) c->runStart();
        if (c->isActiveAndEnabled()) c->guarded(&Component::fixedUpdate);
    }
}

void Engine::runUpdates() {
    for (const auto& c : liveComponents()) {
        if (!c->isActiveAndEnabled()) continue;
        if (!c->started_) c->runStart();
        // Checked again because onStart may have disabled or destroyed the component.
        if (c->isActiveAndEnabled()) c->guarded(&Component::update);
    }
}

void Engine::runLateUpdates() {
    for (const auto& c : liveComponents()) {
        // Does not call onStart. A component activated after the update stage gets its first
        // lateUpdate only once a later pass has started it.
        if (c->started_ && c->isActiveAndEnabled()) c->guarded(&Component::lateUpdate);
    }
}

void Engine::registerComponent(Component& component) {
    component.creationIndex_ = nextCreationIndex_++;
    // shared_from_this needs the component to be owned by a shared_ptr already, so register it
    // only after that.
    components_.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

// Routines.

RoutineHandle Engine::startRoutine(Component& host, Routine routine) {
    if (!routine.valid()) return {};
    // The object must be active, but the component itself may be disabled.
    if (!host.owner_ || !host.sceneObject().activeInHierarchy() || host.isDestroyed()) {
        Console::error("Routine couldn't be started because the object '" + (host.owner_ ? host.name() : std::string("?")) +
                       "' is inactive!");
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextRoutineId_++;
    task->host = std::static_pointer_cast<Component>(host.shared_from_this());
    task->stack.push_back(std::make_shared<Routine>(std::move(routine)));
    RoutineTask* raw = task.get();
    routines_.push_back(std::move(task));
    // The routine runs at once up to its first wait, inside this call. It may start others and so
    // reallocate routines_, but the raw pointer stays valid because the vector holds the tasks by
    // unique_ptr. The handle is returned even if the routine has already finished.
    stepTask(*raw);
    return {raw->id};
}

// Runs the task until it yields a real wait or its stack is empty. Starting or finishing a nested
// routine costs no frame: the loop simply goes on with the new top of the stack.
void Engine::stepTask(RoutineTask& task) {
    while (!task.finished && !task.stack.empty()) {
        std::shared_ptr<Routine> top = task.stack.back();
        bool more = false;
        try {
            more = top->step();
        } catch (const std::exception& e) {
            auto host = task.host.lock();
            Console::exception((host ? host->typeName() + ": " : std::string()) + e.what());
            // An exception ends the whole stack; the outer routines that were waiting are not
            // resumed.
            task.finished = true;
            return;
        }
        if (task.finished) return;  // stopped from inside itself
        if (!more) {
            task.stack.pop_back();
            continue;  // the routine that waited on it goes on at once
        }
        Instruction instruction = top->takeCurrent();
        if (auto* nested = std::get_if<NestedRoutine>(&instruction)) {
            // An empty or invalid nested routine is skipped and the outer one continues in the
            // same frame.
            if (nested->routine && nested->routine->valid()) task.stack.push_back(nested->routine);
            continue;
        }
        // The frame and stage of the yield let taskReady avoid resuming the routine in the pass
        // that just ran it.
        task.yieldFrame = time_.frameCount;
        task.yieldedAtEndOfFrame = stage_ == FrameStage::EndOfFrame;
        // The wake time is fixed here on the clock the wait uses. Yielding 0.5 seconds at time 2.0
        // wakes at 2.5, and later changes of timeScale affect only the scaled wait.
        if (auto* s = std::get_if<WaitForSeconds>(&instruction)) task.wakeTime = time_.time + s->seconds;
        if (auto* s = std::get_if<WaitForSecondsRealtime>(&instruction)) task.wakeTime = time_.unscaledTime + s->seconds;
        task.wait = std::move(instruction);
        return;
    }
    task.finished = true;
}

bool Engine::taskReady(RoutineTask& task, bool endOfFrame) const {
    // A routine that yields during update of frame 10 resumes at the end of frame 10; one that
    // yields in the end-of-frame stage itself waits for the end of frame 11.
    if (std::holds_alternative<EndOfFrame>(task.wait))
        return endOfFrame && !(task.yieldFrame == time_.frameCount && task.yieldedAtEndOfFrame);
    // Other waits need a later frame even if their condition already holds, so waiting 0 seconds
    // still costs one frame.
    if (endOfFrame || task.yieldFrame >= time_.frameCount) return false;
    return std::visit(
        [&](auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, WaitForSeconds>) return time_.time + 1e-9 >= task.wakeTime;
            else if constexpr (std::is_same_v<W, WaitForSecondsRealtime>) return time_.unscaledTime + 1e-9 >= task.wakeTime;
            else if constexpr (std::is_same_v<W, WaitUntil>) return !w.predicate || w.predicate();
            else if constexpr (std::is_same_v<W, WaitWhile>) return !w.predicate || !w.predicate();
            else if constexpr (std::is_same_v<W, WaitForRoutine>) return !routineRunning(RoutineHandle{w.routineId});
            else return true;
        },
        task.wait);
}

void Engine::runRoutines(bool endOfFrame) {
    // Tasks added during the pass lie beyond this count; startRoutine has already given them their
    // first step. Nothing is erased until the loop ends, so the indices hold.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *routines_[i];
        if (task.finished) continue;
        // The locked pointer keeps the host alive while its routine runs, even if the routine
        // destroys it.
        auto host = task.host.lock();
        if (!host || host->isDestroyed()) {
            task.finished = true;
            continue;
        }
        bool ready = false;
        try {
            ready = taskReady(task, endOfFrame);
        } catch (const std::exception& e) {
            Console::exception(host->typeName() + ": " + e.what());
            // A wait predicate that throws ends its routine, or it would throw again every frame.
            task.finished = true;
            continue;
        }
        if (ready) stepTask(task);
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& t) { return t->finished; }),
                    routines_.end());
}

// Only marks the task, because the caller may be that very routine or another one running inside
// runRoutines.
void Engine::stopRoutine(RoutineHandle handle) {
    for (auto& task : routines_)
        if (task->id == handle.id) task->finished = true;
}

void Engine::stopRoutines(const Component& host) {
    for (auto& task : routines_) {
        auto h = task->host.lock();
        // Tasks whose host is already gone are marked in the same sweep.
        if (!h || h.get() == &host) task->finished = true;
    }
}

bool Engine::routineRunning(RoutineHandle handle) const {
    for (const auto& task : routines_)
        if (task->id == handle.id) return !task->finished;
    return false;
}

std::size_t Engine::runningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& t) { return !t->finished; }));
}

// Delayed calls.

void Engine::scheduleInvoke(Component& host, const std::string& name, double delay, double repeat,
                            std::function<void()> call) {
    InvokeEntry entry;
    entry.host = std::static_pointer_cast<Component>(host.shared_from_this());
    entry.name = name;
    // Due times use the scaled clock, so calls stand still at a time scale of 0. A negative delay
    // counts as 0.
    entry.due = time_.time + std::max(0.0, delay);
    entry.repeat = repeat;
    entry.scheduledFrame = time_.frameCount;
    entry.order = nextInvokeOrder_++;
    entry.call = std::move(call);
    invokes_.push_back(std::move(entry));
}

// A null name matches every call of the host.
void Engine::cancelInvoke(const Component& host, const std::string* name) {
    for (auto& e : invokes_) {
        auto h = e.host.lock();
        if (!h || (h.get() == &host && (!name || e.name == *name))) e.cancelled = true;
    }
}

bool Engine::isInvoking(const Component& host, const std::string* name) const {
    for (const auto& e : invokes_) {
        auto h = e.host.lock();
        if (!e.cancelled && h.get() == &host && (!name || e.name == *name)) return true;
    }
    return false;
}

void Engine::runInvokes() {
    // Due calls run in order of due time, then of scheduling; calls scheduled now wait a frame.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < invokes_.size(); ++i) {
        const auto& e = invokes_[i];
        if (!e.cancelled && e.scheduledFrame < time_.frameCount && time_.time + 1e-9 >= e.due) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        if (invokes_[a].due != invokes_[b].due) return invokes_[a].due < invokes_[b].due;
        return invokes_[a].order < invokes_[b].order;
    });
    std::vector<std::pair<std::uint64_t, std::function<void()>>> calls;
    for (std::size_t i : due) {
        auto& e = invokes_[i];
        // The function is copied because a running call may schedule more and reallocate invokes_;
        // the entry is looked up again by its order number.
        calls.emplace_back(e.order, e.call);
        // The next time is counted from the due time, not from now, so repeats do not drift: due
        // at 1.0 with a repeat of 0.5, a call run at 1.02 is next due at 1.5. An entry runs at
        // most once a frame, so missed repeats are made up one per frame.
        if (e.repeat > 0)
            e.due += e.repeat;
        else
            e.cancelled = true;
    }
    for (auto& [order, call] : calls) {
        // A call cancelled by an earlier one in this batch does not run.
        auto it = std::find_if(invokes_.begin(), invokes_.end(), [&](const auto& e) { return e.order == order; });
        if (it == invokes_.end()) continue;
        auto host = it->host.lock();
        // An earlier call in the batch may have destroyed this host.
        if (!host || host->isDestroyed()) continue;
        if (it->cancelled && it->repeat > 0) continue;
        guardedCall(host->typeName().c_str(), call);
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const auto& e) { return e.cancelled || e.host.expired(); }),
                   invokes_.end());
}

// Destruction.

void Engine::markForDestroy(SceneObject& object) {
    destroyObjects_.push_back(std::static_pointer_cast<SceneObject>(object.shared_from_this()));
}

void Engine::markForDestroy(Component& component) {
    destroyComponents_.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void Engine::runDestruction() {
    // Destroying may mark more; those go in the same pass.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // Taking the whole list lets hooks mark more while it is walked; the new marks land in the
        // emptied member and the outer loop picks them up.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& weak : components)
            if (auto c = weak.lock()) SceneObject::destroyNow(c.get());
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& weak : objects)
            if (auto o = weak.lock()) SceneObject::destroyNow(o.get());
    }
}

void Engine::onFrameEnd(std::function<void()> callback) { frameEndCallbacks_.push_back(std::move(callback)); }

// Scenes.

std::filesystem::path Engine::scenePath(const std::string& name) const {
    return options_.contentDir / "scenes" / (name + ".json");
}

bool Engine::sceneExists(const std::string& name) const {
    // Any name containing two dots in a row is refused, a..b included, since the name becomes part
    // of a path.
    if (name.empty() || name.find("..") != std::string::npos) return false;
    // With an error code, a file system failure reads as a missing scene instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(scenePath(name), ec);
}

// The new file is read completely before the old scene is touched, so a failed load leaves
// everything as it was. The error pointer must not be null; it is written on failure.
bool Engine::replaceScene(const std::string& name, std::string* error) {
    if (!sceneExists(name)) {
        *error = "Scene '" + name + "' couldn't be loaded: there is no scene of that name (" +
                 scenePath(name).string() + ")";
        Console::error(*error);
        return false;
    }
    auto scene = std::make_unique<Scene>(name);
    std::vector<std::shared_ptr<SceneObject>> roots;
    try {
        LoadContext ctx("scenes/" + name + ".json");
        SceneReader reader(options_.contentDir);
        roots = reader.readFile(scenePath(name), ctx);
    } catch (const std::exception& e) {
        *error = "Scene '" + name + "' couldn't be loaded: " + e.what();
        Console::error(*error);
        return false;
    }
    // The old scene goes completely before the new one comes alive.
    std::unique_ptr<Scene> old = std::move(activeScene_);
    // Switched before the old roots are destroyed, so their hooks still find an active scene;
    // objects they create there belong to the new one.
    activeScene_ = std::move(scene);
    for (auto& root : std::vector(old->roots())) guardedCall("destroy", [&] { SceneObject::destroyNow(root.get()); });
    for (auto& root : roots) {
        activeScene_->addRoot(root);
        root->assignScene(activeScene_.get());
    }
    // Activation starts only after every root is attached, so the first hooks can already find the
    // other roots. An earlier root's hooks may destroy a later one, hence the check.
    for (auto& root : roots)
        if (root->activeSelf() && !root->isDestroyed()) root->propagateActivation(true);
    for (auto& s : systems_) guardedCall("scene change", [&] { s->sceneChanged(*this); });
    for (auto& listener : std::vector(sceneChangedListeners_)) guardedCall("scene change", [&] { listener(name); });
    return true;
}

bool Engine::loadSceneNow(const std::string& name) {
    std::string error;
    return replaceScene(name, &error);
}

// A second request before the load replaces the first.
void Engine::loadScene(const std::string& name) { pendingLoad_ = name; }

std::shared_ptr<SceneLoadOperation> Engine::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>(name);
    asyncLoads_.push_back(op);
    return op;
}

void Engine::completeSceneLoads() {
    if (!pendingLoad_.empty()) {
        // Cleared before loading, so a loadScene call made by the new scene's hooks is kept for
        // the next frame.
        std::string name = std::exchange(pendingLoad_, {});
        std::string error;
        replaceScene(name, &error);
    }
    // An asynchronous load takes at least one frame: requested in frame N, active at the end of N+1.
    auto loads = std::move(asyncLoads_);
    // Requests made while these loads complete collect in the emptied list and are handled from
    // the next frame on.
    asyncLoads_.clear();
    for (auto& op : loads) {
        if (!op->started_) {
            op->started_ = true;
            asyncLoads_.push_back(op);
            continue;
        }
        replaceScene(op->sceneName_, &op->error_);
        // Set after a failure too; error_ tells the two outcomes apart.
        op->done_ = true;
    }
}

void Engine::onSceneChanged(std::function<void(const std::string&)> listener) {
    sceneChangedListeners_.push_back(std::move(listener));
}

Ref<SceneObject> Engine::instantiate(const TemplateRef& tmpl, SceneObject* parent) {
    if (tmpl.empty()) {
        Console::error("Cannot instantiate an empty template reference.");
        return {};
    }
    std::shared_ptr<SceneObject> root;
    try {
        LoadContext ctx("templates/" + tmpl.path + ".json");
        SceneReader reader(options_.contentDir);
        root = reader.readTemplate(tmpl.path, ctx);
    } catch (const std::exception& e) {
        Console::error(std::string("Template couldn't be instantiated: ") + e.what());
        return {};
    }
    if (parent) {
        root->parent_ = parent;
        parent->children_.push_back(root);
        root->assignScene(parent->scene_);
    } else {
        activeScene_->addRoot(root);
        root->assignScene(activeScene_.get());
    }
    // Asked after attaching, because the answer depends on the parent: under an inactive parent
    // the new object is not activated here.
    if (root->activeInHierarchy()) root->propagateActivation(true);
    return Ref<SceneObject>(root);
}

// Walks depth first with an explicit stack. Siblings are pushed in reverse so that they pop in
// order: root A with children B and C, then root D, gives A, B, C, D. Skipping an object skips its
// whole subtree, which is why testing activeSelf alone is enough.
std::vector<SceneObject*> Engine::allObjects(bool includeInactive) const {
    std::vector<SceneObject*> out;
    std::vector<SceneObject*> stack;
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        if (!scene) continue;
        const auto& roots = scene->roots();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            if (o->isDestroyed() || (!includeInactive && !o->activeSelf())) continue;
            out.push_back(o);
            const auto& children = o->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
        }
    }
    return out;
}

SceneObject* Engine::findByPath(std::string_view path) const {
    if (SceneObject* o = activeScene_->findByPath(path)) return o;
    return persistentScene_->findByPath(path);
}

}  // namespace kibo
