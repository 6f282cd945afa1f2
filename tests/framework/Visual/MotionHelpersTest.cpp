/*
 * Checks small helpers for motion and timing: a converter from distance to time, event relays,
 * effects that remove themselves, a following camera and a delayed animator start. Apart from the
 * converter's plain arithmetic, each test builds an engine of its own, sets up a few objects and
 * lets the helpers act on them. Where frames are run, the step is part of the expected result: a
 * 0.3 s tween at 0.1 s a frame ends on the third frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/Visual/AnimRandomStart.h"
#include "framework/Visual/EffectCleaners.h"
#include "framework/Visual/FollowerCam.h"
#include "framework/Visual/TimeCalculator.h"
#include "framework/Visual/TweenCallbackHelper.h"
#include "tests/support/TestEngine.h"

namespace KiboUtils::Visual {
namespace {

TEST(TimeCalculatorTest, ScalesTimeByDistance) {
    // The points lie 5 apart (3, 4, 5 triangle), covered in 2 s, so a path of 10 takes 10 / 5 * 2
    // = 4 s.
    TimeCalculator byPoints({0, 0, 0}, {3, 4, 0}, 2);
    EXPECT_FLOAT_EQ(byPoints.Distance(), 5);
    EXPECT_FLOAT_EQ(byPoints.calcTime({0, 0, 0}, {0, 10, 0}), 4);
    TimeCalculator byDistance(10, 4);
    EXPECT_FLOAT_EQ(byDistance.calcTime(5), 2);
    EXPECT_FLOAT_EQ(byDistance.Time(), 4);
    for (auto [d, t] : {std::pair{0.0f, 1.0f}, std::pair{1.0f, 0.0f}}) {
        try {
            TimeCalculator bad(d, t);
            ADD_FAILURE() << "zero distance or time is refused";
        } catch (const kibo::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "Distance and/or time cannot be 0");
        }
    }
    // Equal points give a distance of 0 and fall under the same refusal.
    EXPECT_THROW(TimeCalculator({1, 1, 1}, {1, 1, 1}, 3), kibo::ArgumentError);
}

TEST(TweenCallbackHelperTest, RaisesEachEventWithItsTarget) {
    kibo::test::TestEngine t;
    auto o = kibo::SceneObject::create("helper");
    auto other = kibo::SceneObject::create("other");
    auto* h = o->addComponent<TweenCallbackHelper>();
    h->dispatchWithSceneObject(nullptr);  // no subscribers: nothing
    std::string got;
    h->TweenEventSceneObject.subscribe([&](kibo::SceneObject* s) { got += s->name() + ";"; });
    h->TweenEventString.subscribe([&](const std::string& s) { got += s + ";"; });
    h->TweenEventTarget.subscribe([&](TweenCallbackHelper* x) { got += x == h ? "self;" : "?;"; });
    // Null stands for the helper's own object, which is why "helper" comes first in the result.
    h->dispatchWithSceneObject(nullptr);
    h->dispatchWithSceneObject(other.get());
    h->dispatchWithString("text");
    h->dispatchWithCurrent();
    EXPECT_EQ(got, "helper;other;text;self;");
}

TEST(EffectCleanersTest, DestroyTheirObjectAtTheEndOfTheFrameOfTheirEvent) {
    kibo::test::TestEngine t{{}, 0.1};
    auto tweened = kibo::SceneObject::create("tweened");
    auto* cleaner = tweened->addComponent<TweenCleaner>();
    kibo::Tweens::move(tweened->transform(), {1, 0, 0}, 0.3f)->onComplete([cleaner] { cleaner->dispatchEvent(); });
    t.frames(2);
    EXPECT_TRUE(tweened);
    t.frames(1);  // the tween ends in this frame, and so does the object
    EXPECT_FALSE(tweened);

    auto fx = kibo::SceneObject::create("fx");
    // Kept inactive until the particle settings and the cleaner are in place, so the system starts
    // with both.
    fx->setActive(false);
    auto* ps = fx->addComponent<kibo::ParticleSystem>();
    ps->duration = 0.2f;
    ps->startLifetime = 0.2f;
    ps->burstCount = 2;
    auto* pc = fx->addComponent<ParticleSystemCleaner>();
    fx->setActive(true);
    pc->ResetEvent();  // listening again after a reset
    EXPECT_TRUE(pc->ParticleSystemDone.hasSubscribers());
    // One second goes well past the last particle: 0.2 s of emission plus 0.2 s of lifetime.
    t.frames(10);
    EXPECT_FALSE(fx);
}

TEST(FollowerCamTest, FollowsDirectlyWithinBoundsAndKeepsUnfollowedAxes) {
    kibo::test::TestEngine t{{}, 0.1};
    auto target = kibo::SceneObject::create("target");
    auto cam = kibo::SceneObject::create("cam");
    cam->transform().setPosition({1, 2, -10});
    auto* f = cam->addComponent<FollowerCam>();
    f->target = target;
    f->followOnX = true;
    f->constrainedOnX = true;
    f->minX = -5;
    f->maxX = 5;
    // The first frame fixes the offset as camera minus target. The target must still be at its
    // starting place here, or the positions expected below would all shift.
    t.frames(1);
    EXPECT_EQ(f->offset, (kibo::Vec3{1, 2, -10}));
    target->transform().setPosition({3, 7, 0});
    t.frames(1);
    // x becomes 3 + 1 = 4, while y stays at 2 although the target rose to 7, because only x is
    // followed.
    EXPECT_EQ(cam->transform().position(), (kibo::Vec3{4, 2, -10}));
    target->transform().setPosition({30, 0, 0});
    t.frames(1);
    // 30 + 1 = 31 is cut to maxX.
    EXPECT_FLOAT_EQ(cam->transform().position().x, 5);
}

TEST(FollowerCamTest, SmoothFollowApproachesTheTargetWithALookAhead) {
    kibo::test::TestEngine t{{}, 0.02};
    auto target = kibo::SceneObject::create("target");
    auto cam = kibo::SceneObject::create("cam");
    auto* f = cam->addComponent<FollowerCam>();
    f->target = target;
    f->useSmoothFollow = true;
    f->smoothing = 0.3f;
    // Takes the offset while both objects stand at the same place, so the camera's later goal is
    // the target's own x of 10.
    t.frames(1);
    target->transform().setPosition({10, 0, 0});
    t.frames(1);
    EXPECT_FLOAT_EQ(f->lookAheadPosition.x, 2);  // moved more than 0.1 to the right
    // One step of 0.02 s against a smoothing of 0.3 covers only part of the way, so the camera
    // must lie strictly between start and goal.
    float first = cam->transform().position().x;
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 10);
    t.seconds(5);
    EXPECT_NEAR(cam->transform().position().x, 10, 0.05f);  // the look-ahead has died away
    EXPECT_NEAR(f->lookAheadPosition.x, 0, 1e-4);
    EXPECT_FLOAT_EQ(FollowerCam::smoothDamp(0, 0, f->currentVelocity.y, 0.3f, 0.02f), 0);
}

TEST(AnimRandomStartTest, HoldsTheAnimatorForTheDrawnWholeSeconds) {
    kibo::test::TestEngine t{{}, 0.1};
    auto o = kibo::SceneObject::create("fish");
    o->setActive(false);
    auto* animator = o->addComponent<kibo::Animator>();
    auto* delay = o->addComponent<AnimRandomStart>();
    delay->AnimationControler = kibo::Ref<kibo::Animator>(animator);
    delay->MinStartTime = 1;
    delay->MaxStartTime = 3;
    // Activation draws the delay and disables the animator, so the range and the animator
    // reference have to be set before it.
    o->setActive(true);
    EXPECT_FALSE(animator->enabled());
    ASSERT_GE(delay->ActualStartTime, 1);
    // The upper bound itself is not drawn.
    ASSERT_LT(delay->ActualStartTime, 3);
    // Samples both sides of the drawn time: 0.15 s before it the animator is still held, and 0.05
    // s after it the animator runs.
    t.seconds(delay->ActualStartTime - 0.15);
    EXPECT_FALSE(animator->enabled());
    t.seconds(0.2);
    EXPECT_TRUE(animator->enabled());
}

}  // namespace
}  // namespace KiboUtils::Visual
