/*
 * Loads small scene files in a test engine to check a component that allows one active instance
 * per type, a runner for routines that belong to no component, and the record of the main thread.
 * The fixture writes the scenes into a temporary folder, and each test builds its own engine,
 * loads a scene by name and steps frames by hand. Two of the helpers keep static state, so the
 * jukebox test ends on a scene without jukeboxes and the tracker test resets the tracker at both
 * ends.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Common/DuplicateSafeComponent.h"
#include "framework/Common/StandaloneRoutineHelper.h"
#include "framework/Common/ThreadTracker/MainThreadTracker.h"
#include "tests/support/TestEngine.h"

using namespace kibo;
using KiboUtils::Common::DuplicateSafeComponent;
using KiboUtils::Common::StandaloneRoutineHelper;
using KiboUtils::Common::ThreadTracker::MainThreadTracker;

namespace {

class Jukebox : public DuplicateSafeComponent<Jukebox> {
    KIBO_COMPONENT(Jukebox)
public:
    int safeStarts = 0;

protected:
    void SafeStart() override { ++safeStarts; }
};
KIBO_REGISTER_COMPONENT(Jukebox, "TestJukebox")
void Jukebox::describe(TypeBuilder<Jukebox>&) {}

class SceneHelpersTest : public ::testing::Test {
protected:
    SceneHelpersTest() {
        // J1 stands before J2 in the file, and the first test relies on that order to know which
        // one becomes master.
        test::writeFile(dir.path() / "scenes" / "Two.json",
                        R"({"objects":[{"name":"J1","components":[{"type":"TestJukebox"}]},
                                       {"name":"J2","components":[{"type":"TestJukebox"}]}]})");
        test::writeFile(dir.path() / "scenes" / "Next.json",
                        R"({"objects":[{"name":"J3","components":[{"type":"TestJukebox"}]}]})");
        test::writeFile(dir.path() / "scenes" / "Empty.json", R"({"objects":[]})");
    }
    test::TempDir dir;
};

TEST_F(SceneHelpersTest, OnlyTheFirstDuplicateSafeInstanceIsMasterUntilItGoes) {
    test::TestEngine t(dir.path());
    ASSERT_TRUE(t.engine().loadSceneNow("Two"));
    auto* first = SceneObject::find("J1")->getComponent<Jukebox>();
    auto* second = SceneObject::find("J2")->getComponent<Jukebox>();
    EXPECT_TRUE(first->thisIsMaster);
    EXPECT_EQ(first->safeStarts, 1);
    // The duplicate stays in the scene but is disabled, and its SafeStart is not run.
    EXPECT_FALSE(second->thisIsMaster);
    EXPECT_FALSE(second->enabled());
    EXPECT_EQ(second->safeStarts, 0);
    EXPECT_TRUE(t.logged("has more then 1 instance active."));

    // Loading a scene removes J1, so the static master flag must be released by the time J3
    // starts, or J3 would be disabled as a duplicate.
    ASSERT_TRUE(t.engine().loadSceneNow("Next"));
    auto* third = SceneObject::find("J3")->getComponent<Jukebox>();
    EXPECT_TRUE(third->thisIsMaster);
    EXPECT_TRUE(third->enabled());
    t.engine().loadSceneNow("Empty");
    EXPECT_FALSE(Jukebox::masterInstanceFound);
}

// The pointer is kept in the coroutine frame, so the counter must live as long as the routine can
// still be stepped.
Routine countingRoutine(int* steps) {
    for (int i = 0; i < 3; ++i) {
        ++*steps;
        co_await WaitForSeconds{10};  // not waited for: one step a frame
    }
}

TEST_F(SceneHelpersTest, StandaloneRoutineStepsOncePerFrameAndDisposesOfItsObject) {
    struct Case {
        StandaloneRoutineHelper::DestroyMode mode;
        bool objectRemains;
    };
    for (const Case& c : {Case{StandaloneRoutineHelper::DestroyMode::NONE, true},
                          Case{StandaloneRoutineHelper::DestroyMode::DELAYED, false},
                          Case{StandaloneRoutineHelper::DestroyMode::IMMIDIATE, false}}) {
        test::TestEngine t(dir.path());
        ASSERT_TRUE(t.engine().loadSceneNow("Empty"));
        int steps = 0;
        StandaloneRoutineHelper::StartRoutine(countingRoutine(&steps), "Helper", c.mode, false);
        // The Ref is taken while the object still exists; later it converts to false if the object
        // has been destroyed.
        Ref<SceneObject> helper(SceneObject::find("Helper"));
        ASSERT_TRUE(helper);
        t.frames(1);
        // The count after one frame is only a baseline, so the test does not depend on whether the
        // first step runs at the start or in the first frame.
        int afterOne = steps;
        t.frames(1);
        EXPECT_EQ(steps, afterOne + 1);
        t.frames(5);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(static_cast<bool>(helper), c.objectRemains) << static_cast<int>(c.mode);
    }
}

TEST_F(SceneHelpersTest, StandaloneRoutineSurvivesASceneChangeWhenAsked) {
    test::TestEngine t(dir.path());
    ASSERT_TRUE(t.engine().loadSceneNow("Empty"));
    int kept = 0, dropped = 0;
    StandaloneRoutineHelper::StartRoutine(countingRoutine(&kept), "Kept", StandaloneRoutineHelper::DestroyMode::NONE, true);
    StandaloneRoutineHelper::StartRoutine(countingRoutine(&dropped), "Dropped", StandaloneRoutineHelper::DestroyMode::NONE, false);
    t.frames(1);
    // Only the last argument differs between the two routines. Kept goes on to its third step
    // after the change, while Dropped loses its object with the old scene and stops short of
    // three.
    ASSERT_TRUE(t.engine().loadSceneNow("Next"));
    t.frames(5);
    EXPECT_EQ(kept, 3);
    EXPECT_LT(dropped, 3);
    EXPECT_EQ(SceneObject::find("Dropped"), nullptr);
}

TEST_F(SceneHelpersTest, MainThreadTrackerKnowsTheThreadThatCreatedIt) {
    MainThreadTracker::Reset();
    test::TestEngine t(dir.path());
    ASSERT_TRUE(t.engine().loadSceneNow("Empty"));
    SceneObject::create("Tracker")->addComponent<MainThreadTracker>();
    EXPECT_TRUE(MainThreadTracker::IsMainThread());
    // Starts as true so that the check fails if the worker never writes it; join makes the write
    // visible before it is read.
    bool onWorker = true;
    std::thread([&] { onWorker = MainThreadTracker::IsMainThread(); }).join();
    EXPECT_FALSE(onWorker);
    MainThreadTracker::Reset();
}

}  // namespace
