/*
 * Pins down the order in which the engine calls components, systems and routines, and when created
 * or destroyed objects take effect. The components and the system append a word to one shared list
 * at each callback, and the tests compare that list with the expected sequence. Creating and
 * enabling happen inside the call that adds or activates, while start, the updates and delayed
 * destruction wait for a frame. Code that depends on this order breaks if a stage is moved.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/TestEngine.h"

using namespace kibo;

namespace {

// Global, so it outlives each test and SetUp has to empty it. Tests also clear it midway to look
// at a later frame on its own.
std::vector<std::string> gCalls;

// Records each callback under the tag held at that moment. A tag changed after addComponent
// therefore misses create and enable, which were already recorded as r.
class Recorder : public Component {
public:
    std::string tag = "r";

protected:
    void onCreate() override { gCalls.push_back(tag + ".create"); }
    void onStart() override { gCalls.push_back(tag + ".start"); }
    void onEnable() override { gCalls.push_back(tag + ".enable"); }
    void onDisable() override { gCalls.push_back(tag + ".disable"); }
    void update() override { gCalls.push_back(tag + ".update"); }
    void lateUpdate() override { gCalls.push_back(tag + ".late"); }
    void onDestroy() override { gCalls.push_back(tag + ".destroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    test::TestEngine t;
};

TEST_F(LifecycleTest, CreateEnableThenStartBeforeFirstUpdate) {
    auto obj = SceneObject::create("A");
    auto* r = obj->addComponent<Recorder>();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.create", "r.enable"}));
    t.frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.create", "r.enable", "r.start", "r.update", "r.late"}));
    EXPECT_TRUE(r->started());
}

// On an inactive object even onCreate waits. Activating it runs create and enable at once, without
// a frame.
TEST_F(LifecycleTest, InactiveObjectDefersCreateUntilActivated) {
    auto obj = SceneObject::create("A");
    obj->setActive(false);
    obj->addComponent<Recorder>();
    t.frames(1);
    EXPECT_TRUE(gCalls.empty());
    obj->setActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.create", "r.enable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndRefsReadDestroyed) {
    auto obj = SceneObject::create("A");
    auto* child = SceneObject::create("B", obj.get()).get();
    // A Ref, not a plain pointer, since it is tested after the component is gone.
    Ref<Recorder> r = child->addComponent<Recorder>();
    t.frames(1);
    gCalls.clear();
    SceneObject::destroy(obj.get());
    EXPECT_TRUE(obj);  // still there until the end of the frame
    t.frames(1);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(r);
    // The object marked for destruction still gets its update and late update in that frame.
    // Destroying the parent takes the child and its component along.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.update", "r.late", "r.disable", "r.destroy"}));
}

TEST_F(LifecycleTest, DestroyNowIsImmediate) {
    auto obj = SceneObject::create("A");
    obj->addComponent<Recorder>();
    SceneObject::destroyNow(obj.get());
    EXPECT_FALSE(obj);
    EXPECT_EQ(gCalls.back(), "r.destroy");
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
    auto a = SceneObject::create("A");
    auto b = SceneObject::create("B");
    // B gets its component first although A is the older object: it is the components' creation
    // order that counts. All updates run before the first late update.
    b->addComponent<Recorder>()->tag = "b";
    a->addComponent<Recorder>()->tag = "a";
    t.frames(1);
    gCalls.clear();
    t.frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b.update", "a.update", "b.late", "a.late"}));
}

TEST_F(LifecycleTest, WorldPositionFollowsParent) {
    auto parent = SceneObject::create("P");
    auto child = SceneObject::create("C", parent.get());
    parent->transform().setLocalPosition({1, 2, 0});
    parent->transform().setLocalScale({2, 2, 1});
    child->transform().setLocalPosition({1, 0, 0});
    // The parent's scale applies to the child's offset: 1 + 2 * 1 = 3. Setting a world position
    // works backwards, (5 - 1) / 2 = 2.
    EXPECT_EQ(child->transform().position(), (Vec3{3, 2, 0}));
    child->transform().setPosition({5, 2, 0});
    EXPECT_EQ(child->transform().localPosition(), (Vec3{2, 0, 0}));
    EXPECT_EQ(child->path(), "P/C");
}

// The coroutine keeps only the pointer, so the log must live until the routine has ended.
Routine waitRoutine(std::vector<std::string>* log) {
    log->push_back("start");
    co_await WaitForSeconds{0.5};
    log->push_back("after-wait");
    co_await NextFrame{};
    log->push_back("next");
    co_await EndOfFrame{};
    log->push_back("eof");
}

TEST_F(LifecycleTest, RoutineWaitsSecondsNextFrameAndEndOfFrame) {
    auto obj = SceneObject::create("A");
    auto* r = obj->addComponent<Recorder>();
    std::vector<std::string> log;
    auto handle = r->startRoutine(waitRoutine(&log));
    // The body runs at once up to its first co_await, inside startRoutine.
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    t.frames(29);  // 29/60 s < 0.5 s
    EXPECT_EQ(log.size(), 1u);
    t.frames(1);
    EXPECT_EQ(log.back(), "after-wait");
    t.frames(1);
    // NextFrame resumes in this frame's routine stage and EndOfFrame later in the same frame, so
    // one frame adds both words.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "after-wait", "next", "eof"}));
    EXPECT_FALSE(r->isRoutineRunning(handle));
}

// Records each stage of a frame, from a system and from a component.
class StageSystem : public EngineSystem {
public:
    void readInput(Engine&) override { gCalls.push_back("input"); }
    void physicsStep(Engine&, float) override { gCalls.push_back("physics"); }
    void deliverContacts(Engine&) override { gCalls.push_back("contacts"); }
    void updateTweens(Engine&) override { gCalls.push_back("tweens"); }
    void draw(Engine&) override { gCalls.push_back("draw"); }
};

class StageComponent : public Component {
protected:
    void fixedUpdate() override { gCalls.push_back("fixedUpdate"); }
    void update() override { gCalls.push_back("update"); }
    void lateUpdate() override { gCalls.push_back("lateUpdate"); }
    void onDestroy() override { gCalls.push_back("destroyed"); }
};

Routine stageRoutine() {
    co_await NextFrame{};
    gCalls.push_back("routine");
    co_await EndOfFrame{};
    gCalls.push_back("endOfFrame");
}

TEST_F(LifecycleTest, OneFrameRunsItsStagesInTheFixedOrder) {
    t.engine().addSystem(std::make_unique<StageSystem>());
    auto obj = SceneObject::create("A");
    auto* c = obj->addComponent<StageComponent>();
    t.frames(1);  // start-up frame: the component starts
    // Runs straight to its NextFrame without recording anything, so that it resumes in the frame
    // under test.
    c->startRoutine(stageRoutine());
    // Even with a delay of 0 the call waits for its stage in the next frame.
    c->invoke("late call", 0.0, [] { gCalls.push_back("invoke"); });
    gCalls.clear();
    // Asked for before the step, yet the object goes through the whole frame and is destroyed as
    // its last stage.
    SceneObject::destroy(obj.get());
    // 1/60 s + 0.025 s of game time hold two fixed steps of 0.02 s, both run in this second frame.
    t.engine().step(0.025);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"input", "physics", "fixedUpdate", "contacts", "physics", "fixedUpdate",
                                                "contacts", "update", "routine", "invoke",
                                                "tweens", "lateUpdate", "draw", "endOfFrame", "destroyed"}));
}

}  // namespace
