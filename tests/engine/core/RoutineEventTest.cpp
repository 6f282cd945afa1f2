/*
 * Covers routines (nesting, waiting, stopping, exceptions), events changed while they are raised,
 * and the random and time services. Routines belong to a component that starts them, and the
 * engine resumes them as the test steps frames. Waiting routines hold pointers to the test's local
 * variables, which therefore have to outlive them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "tests/support/TestEngine.h"

using namespace kibo;

namespace {

// Adds nothing to Component; it is there because a routine needs a component to start it.
class Host : public Component {};

Routine inner(std::vector<int>* log) {
    log->push_back(1);
    co_await NextFrame{};
    log->push_back(2);
}

Routine outer(std::vector<int>* log) {
    log->push_back(0);
    co_await inner(log);
    log->push_back(3);
    co_await WaitForSecondsRealtime{1.0};
    log->push_back(4);
}

TEST(Routines, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    test::TestEngine t;
    auto* host = SceneObject::create("H")->addComponent<Host>();
    std::vector<int> log;
    host->startRoutine(outer(&log));
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    t.frames(1);
    // The frame takes inner past its NextFrame, and as inner ends, outer goes on in the same
    // frame, so 2 and 3 arrive together.
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
    // Game time now stands still, so a wait in scaled seconds would not end.
    Time::setTimeScale(0);  // realtime waits ignore the time scale
    t.seconds(1.0);
    EXPECT_EQ(log.back(), 4);
}

// The condition reads the flag through the pointer each time it is checked, so the test can
// release the routine later.
Routine until(bool* flag, int* done) {
    co_await WaitUntil{[flag] { return *flag; }};
    ++*done;
}

TEST(Routines, WaitUntilStopAndHostDestructionEndRoutines) {
    test::TestEngine t;
    auto obj = SceneObject::create("H");
    auto* host = obj->addComponent<Host>();
    bool flag = false;
    int done = 0;
    auto a = host->startRoutine(until(&flag, &done));
    auto b = host->startRoutine(until(&flag, &done));
    t.frames(3);
    // Stopped before the flag is set, so only b gets to count and done ends at 1, not 2.
    host->stopRoutine(a);
    flag = true;
    t.frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(host->isRoutineRunning(b));

    flag = false;
    host->startRoutine(until(&flag, &done));
    // The routine is still waiting when its host goes. Setting the flag afterwards must not wake
    // it, so done stays at 1 and no routine is left running.
    SceneObject::destroy(obj.get());
    t.frames(1);
    flag = true;
    t.frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(t.engine().runningRoutineCount(), 0u);
}

// Throws only after a wait, so the exception arises while the engine resumes the routine, not
// inside startRoutine.
Routine thrower() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

TEST(Routines, AnExceptionEndsTheRoutineAndIsLogged) {
    test::TestEngine t;
    auto* host = SceneObject::create("H")->addComponent<Host>();
    auto h = host->startRoutine(thrower());
    t.frames(2);
    EXPECT_FALSE(host->isRoutineRunning(h));
    EXPECT_TRUE(t.logged("boom"));
}

TEST(Routines, StartingOnAnInactiveObjectIsRefused) {
    test::TestEngine t;
    auto obj = SceneObject::create("H");
    auto* host = obj->addComponent<Host>();
    obj->setActive(false);
    std::vector<int> log;
    // The handle is false and the body does not run at all, not even up to its first co_await.
    EXPECT_FALSE(host->startRoutine(inner(&log)));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(t.logged("is inactive"));
}

TEST(Events, HandlersMaySubscribeAndUnsubscribeWhileRaised) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference and reads it only when
    // raised, after it has been given its value below.
    SubscriptionId second = 0;
    SubscriptionId first = ev.subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        ev.unsubscribe(first);
        ev.unsubscribe(second);
        ev.subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = ev.subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    ev.raise(1);  // runs the list as it was when the raise began
    ev.raise(2);
    // Raising 1 still reaches second although first has just unsubscribed it, and the late handler
    // is not called yet. Raising 2 finds only the late one.
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "late2"}));
}

TEST(RandomAndTime, SameSeedSameNumbersAndTimeScaleScalesTime) {
    std::vector<int> draws[2];
    for (auto& d : draws) {
        test::TestEngine t;
        // Reseeding in each new engine makes both runs draw the same 20 numbers; the upper bound
        // 10 is itself excluded.
        Random::seed(42);
        for (int i = 0; i < 20; ++i) d.push_back(Random::range(0, 10));
        for (int v : d) EXPECT_TRUE(v >= 0 && v < 10);
    }
    EXPECT_EQ(draws[0], draws[1]);

    test::TestEngine t;
    Time::setTimeScale(0.5f);
    t.frames(60);
    // 60 frames are 1 s of real time and, at half speed, 0.5 s of game time. The frame count
    // ignores the scale.
    EXPECT_NEAR(Time::time(), 0.5, 1e-9);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-9);
    EXPECT_EQ(Time::frameCount(), 60u);
}

}  // namespace
