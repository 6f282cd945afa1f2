/*
 * Runs tweens on an engine that advances 0.1 seconds per frame, so that a number of frames stands
 * for an exact time and values can be worked out by hand. Tweens are started through the static
 * Tweens functions, move on while frames are stepped, and are checked through the object they
 * change, their handle or the count of running ones. Tests that expect a value partway set linear
 * easing first, since another curve would give other numbers. Callbacks count or log, which shows
 * how often and in which frame they ran.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestEngine.h"

namespace kibo {
namespace {

// The smallest component that colour and fade tweens can drive. The value is public so that a test
// can change it in the middle of a tween, without going through setColor.
class Tint : public Component, public Colorable {
public:
    Color value = Color::white();
    Color color() const override { return value; }
    void setColor(Color c) override { value = c; }
};

class TweenTest : public ::testing::Test {
protected:
    test::TestEngine t{{}, 0.1};
    Ref<SceneObject> obj = SceneObject::create("obj");
    // Refers into obj, so it has to be declared after it.
    Transform& tr = obj->transform();
};

TEST_F(TweenTest, MoveAdvancesEachFrameAndCompletesOnItsLastFrameOnce) {
    int done = 0;
    // Linear over 10 units in 1 second means 1 unit per frame.
    Tweens::move(tr, {10, 0, 0}, 1)->setEase(Ease::Linear).onComplete([&] { ++done; });
    EXPECT_TRUE(Tweens::isTweening(&tr));
    t.frames(3);
    EXPECT_NEAR(tr.position().x, 3, 1e-4);
    t.frames(6);
    EXPECT_NEAR(tr.position().x, 9, 1e-4);
    EXPECT_EQ(done, 0);
    // Adding 0.1 ten times does not give exactly 1 in binary floating point, yet the tween must
    // finish in this frame, land on 10 itself and call back once.
    t.frames(1);
    EXPECT_FLOAT_EQ(tr.position().x, 10);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Tweens::isTweening(&tr));
    t.frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens::runningCount(), 0);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenWhenItEnds) {
    // The first 5 frames are delay and the next 5 are the tween. Three frames into it the scale is
    // 2 + 0.6 * (3 - 2) = 2.6; a start value taken at creation would give 1 + 0.6 * 2 = 2.2
    // instead.
    Tweens::scale(tr, 3, 0.5f)->setDelay(0.5f).setEase(Ease::Linear);
    t.frames(3);
    EXPECT_FLOAT_EQ(tr.localScale().x, 1);
    tr.setLocalScale({2, 2, 2});  // changed during the delay: the tween starts from here
    t.frames(2);
    EXPECT_FLOAT_EQ(tr.localScale().x, 2);
    t.frames(3);
    EXPECT_NEAR(tr.localScale().x, 2.6f, 1e-4);
    t.frames(2);
    EXPECT_FLOAT_EQ(tr.localScale().y, 3);
}

TEST_F(TweenTest, EasingCurvesStartAtZeroEndAtOneAndBendAsNamed) {
    for (const auto& [ease, name] : EnumNames<Ease>::names) {
        EXPECT_FLOAT_EQ(evaluateEase(ease, 0), 0) << name;
        EXPECT_FLOAT_EQ(evaluateEase(ease, 1), 1) << name;
        // Times outside 0 to 1 are clamped before the curve is applied.
        EXPECT_FLOAT_EQ(evaluateEase(ease, -1), 0) << name;
        EXPECT_FLOAT_EQ(evaluateEase(ease, 2), 1) << name;
    }
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {{Ease::Linear, 0.3f, 0.3f},    {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
                 {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
                 {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutSine, 0.5f, 0.5f},   {Ease::OutBounce, 0.5f, 0.765625f}};
    // The expected values follow from the formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125,
    // and at 0.75 it is 1 - 2 * 0.25 * 0.25 = 0.875.
    for (const auto& c : cases) EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
    // The input is clamped but the result is not: the Back curves leave the range from 0 to 1 on
    // purpose, so code that uses them must accept such values.
    EXPECT_LT(evaluateEase(Ease::InBack, 0.3f), 0);   // pulls back first
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1);  // overshoots
}

TEST_F(TweenTest, SequenceRunsItsPartsInOrderWithIntervalsJoinsAndCallbacks) {
    std::vector<std::string> log;
    auto other = SceneObject::create("other");
    auto seq = Tweens::sequence();
    // The join starts together with the move before it and adds no time, as it ends sooner. The
    // move fills 0 to 0.5, the interval reaches 0.7, where the callback runs, and the scale takes
    // 0.7 to 1.0. That gives frame 7 for the callback and frame 10 for the end.
    seq->append(Tweens::move(tr, {1, 0, 0}, 0.5f))
        .join(Tweens::move(other->transform(), {0, 1, 0}, 0.3f))
        .appendInterval(0.2f)
        .appendCallback([&] { log.push_back("callback@" + std::to_string(Engine::get().timeState().frameCount)); })
        .append(Tweens::scale(tr, 2, 0.3f));
    seq->onComplete([&] { log.push_back("done@" + std::to_string(Engine::get().timeState().frameCount)); });
    EXPECT_FLOAT_EQ(seq->duration(), 1.0f);
    // The parts belong to the sequence now: killing by target does not reach them.
    EXPECT_EQ(Tweens::kill(tr), 0);
    t.frames(3);
    EXPECT_FLOAT_EQ(other->transform().position().y, 1);
    EXPECT_LT(tr.position().x, 1);
    t.frames(2);
    EXPECT_FLOAT_EQ(tr.position().x, 1);
    t.frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"callback@7"});
    // The scale begins where the callback ran, so in that frame it has not moved yet.
    EXPECT_FLOAT_EQ(tr.localScale().x, 1);
    t.frames(3);
    EXPECT_FLOAT_EQ(tr.localScale().x, 2);
    EXPECT_EQ(log.back(), "done@10");
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesWithItsCallback) {
    auto other = SceneObject::create("other");
    int doneA = 0, doneB = 0;
    Tweens::move(tr, {10, 0, 0}, 1)->setEase(Ease::Linear).onComplete([&] { ++doneA; });
    Tweens::move(other->transform(), {10, 0, 0}, 1)->setEase(Ease::Linear).onComplete([&] { ++doneB; });
    t.frames(2);
    // A plain kill leaves the object where it was after two frames, at 2, and drops the callback.
    // The other tween runs on to 4.
    EXPECT_EQ(Tweens::kill(tr), 1);
    t.frames(2);
    EXPECT_NEAR(tr.position().x, 2, 1e-4);
    EXPECT_EQ(doneA, 0);
    EXPECT_NEAR(other->transform().position().x, 4, 1e-4);

    // With true the tween jumps to its end value and calls onComplete before it goes. A second
    // kill finds nothing, so the callback cannot run twice.
    EXPECT_EQ(Tweens::kill(other->transform(), true), 1);
    EXPECT_FLOAT_EQ(other->transform().position().x, 10);
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(Tweens::kill(other->transform(), true), 0);  // nothing left to kill
    EXPECT_EQ(doneB, 1);

    // Completing a sequence runs the rest of it, callbacks included.
    int called = 0;
    auto seq = Tweens::sequence();
    seq->append(Tweens::scale(tr, 5, 1)).appendCallback([&] { ++called; });
    // The target serves as an identity to search by, so the address of a local variable will do.
    // No frame is stepped: the kill itself takes the scale to 5 and runs the callback.
    seq->setTarget(&called);
    EXPECT_EQ(Tweens::killTarget(&called, true), 1);
    EXPECT_FLOAT_EQ(tr.localScale().x, 5);
    EXPECT_EQ(called, 1);
}

TEST_F(TweenTest, ADestroyedOwnerEndsItsTweensQuietly) {
    int done = 0;
    auto tint = obj->addComponent<Tint>();
    Tweens::fade(*tint, 0, 1)->onComplete([&] { ++done; });
    Tweens::move(tr, {1, 1, 1}, 1)->onComplete([&] { ++done; });
    t.frames(2);
    SceneObject::destroy(obj.get());
    // Together with the first two frames this is longer than both tweens last, so a callback that
    // survived the object would have shown up by now.
    t.frames(12);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tweens::runningCount(), 0);
}

TEST_F(TweenTest, PausedTweensHoldTheirTimeUntilResumed) {
    auto tween = Tweens::move(tr, {1, 0, 0}, 1);
    tween->setEase(Ease::Linear);
    t.frames(2);
    tween->pause();
    // The pause must not use up time: 0.2 seconds have run before it, and the 8 frames after
    // resume supply the other 0.8.
    t.frames(5);
    EXPECT_NEAR(tr.position().x, 0.2f, 1e-4);
    EXPECT_TRUE(tween->isActive());
    EXPECT_FALSE(tween->isPlaying());
    tween->resume();
    t.frames(8);
    EXPECT_TRUE(tween->isComplete());
    // A finished tween is no longer found by its target, so there is nothing to pause, although
    // the handle can still be asked for its state.
    EXPECT_EQ(Tweens::pause(&tr), 0);
}

TEST_F(TweenTest, ColourAndFadeTweens) {
    auto* tint = obj->addComponent<Tint>();
    tint->value = {1, 0, 0, 1};
    Tweens::color(*tint, {0, 0, 1, 1}, 1)->setEase(Ease::Linear);
    t.frames(5);
    EXPECT_NEAR(tint->value.r, 0.5f, 1e-4);
    EXPECT_NEAR(tint->value.b, 0.5f, 1e-4);
    // The colour tween is only half done and must go first, or it would keep writing to the same
    // value as the fade.
    EXPECT_EQ(Tweens::kill(*tint), 1);

    Tweens::fade(*tint, 0, 1)->setEase(Ease::Linear);
    t.frames(5);
    // The fade changes alpha on the current colour. If it wrote back a colour remembered from its
    // start, green would return to 0.
    tint->value.g = 1;  // changed by someone else: the fade keeps it
    t.frames(5);
    EXPECT_FLOAT_EQ(tint->value.a, 0);
    EXPECT_FLOAT_EQ(tint->value.g, 1);
    // Nothing is left on the object: the colour tween was killed and the fade has finished.
    EXPECT_EQ(Tweens::killObject(*obj), 0);
}

TEST_F(TweenTest, TweensStartedByACallbackMoveFromTheNextFrame) {
    // The call runs in frame 2. The tween it starts does not share that frame's step, so x is
    // still 0; one frame later it is 0.1 / 0.5 = 0.2.
    Tweens::delayedCall(0.2f, [&] { Tweens::move(tr, {1, 0, 0}, 0.5f)->setEase(Ease::Linear); });
    t.frames(2);
    EXPECT_FLOAT_EQ(tr.position().x, 0);
    t.frames(1);
    EXPECT_NEAR(tr.position().x, 0.2f, 1e-4);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    auto other = SceneObject::create("other");
    Tweens::move(tr, {1, 0, 0}, 1)->setEase(Ease::Linear).setUnscaled(true);
    Tweens::move(other->transform(), {1, 0, 0}, 1)->setEase(Ease::Linear);
    Time::setTimeScale(0.5f);
    // Four frames are 0.4 seconds of unscaled time, but 0.2 seconds at half speed.
    t.frames(4);
    Time::setTimeScale(1);
    EXPECT_NEAR(tr.position().x, 0.4f, 1e-4);
    EXPECT_NEAR(other->transform().position().x, 0.2f, 1e-4);
}

// Distance from p to the closest sample; with no samples it stays at 1e9, which fails the
// comparison in the test.
float nearest(const std::vector<Vec3>& samples, Vec3 p) {
    float best = 1e9f;
    for (const auto& s : samples) best = std::min(best, Vec3::distance(s, p));
    return best;
}

TEST_F(TweenTest, PathGoesThroughItsPointsAtEvenSpeedAndFacesAhead) {
    tr.setPosition({0, 0, 0});
    std::vector<Vec3> points{{2, 2, 0}, {4, 0, 0}, {6, 2, 0}};
    // The object's position is the path's first point, so the curve runs through (0, 0) and the
    // three given ones. It is paused at once so that sampling comes before any movement.
    auto path = Tweens::path(tr, points, 8, {PathType::CatmullRom, PathMode::TopDown2D, 31, 0.1f});
    path->setEase(Ease::Linear).pause();
    std::vector<Vec3> samples;
    for (int i = 0; i <= 300; ++i) samples.push_back(path->pathPoint(static_cast<float>(i) / 300));
    EXPECT_EQ(samples.front(), (Vec3{0, 0, 0}));
    EXPECT_NEAR(Vec3::distance(samples.back(), {6, 2, 0}), 0, 1e-4);
    // The straight legs alone add up to about 8.5 units, so 300 steps lie roughly 0.03 apart and
    // some sample must come within 0.05 of each point.
    for (const auto& p : points) EXPECT_LT(nearest(samples, p), 0.05f);
    float shortest = 1e9f, longest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        float d = Vec3::distance(samples[i - 1], samples[i]);
        shortest = std::min(shortest, d), longest = std::max(longest, d);
    }
    // Equal steps in time have to cover nearly equal distances, also in the bends, where a plain
    // curve parameter would speed up and slow down.
    EXPECT_LT(longest / shortest, 1.1f);

    path->resume();
    t.seconds(4);
    EXPECT_NEAR(Vec3::distance(tr.position(), path->pathPoint(0.5f)), 0, 1e-3);
    EXPECT_NEAR(tr.rotation(), -45, 15);  // heading down towards (4, 0)
    // The extra 0.1 seconds take the total past 8, so completion does not hang on rounding. The
    // last leg climbs from (4, 0) to (6, 2), hence about 45 degrees.
    t.seconds(4.1);
    EXPECT_TRUE(path->isComplete());
    EXPECT_NEAR(Vec3::distance(tr.position(), {6, 2, 0}), 0, 1e-4);
    EXPECT_NEAR(tr.rotation(), 45, 15);

    // A straight two-point path, linear: plain interpolation, facing along it.
    auto obj2 = SceneObject::create("o2");
    auto line = Tweens::path(obj2->transform(), {{0, 3, 0}}, 1, {PathType::Linear, PathMode::TopDown2D, 5, 0.05f});
    line->setEase(Ease::Linear);
    t.frames(5);
    EXPECT_NEAR(obj2->transform().position().y, 1.5f, 1e-4);
    // The path leads straight up, so a rotation of 0 means facing along positive x.
    EXPECT_NEAR(obj2->transform().rotation(), 90, 1e-3);
}

TEST_F(TweenTest, PathsOfNoOrOnePointStayPut) {
    EXPECT_EQ(TweenPath({}, PathType::CatmullRom, 10).pointAt(0.5f), (Vec3{}));
    EXPECT_EQ(TweenPath({{1, 2, 3}}, PathType::CatmullRom, 10).pointAt(0.5f), (Vec3{1, 2, 3}));
    // Two equal points make a path of length zero, which must yield the point itself and not the
    // result of a division by zero.
    EXPECT_EQ(TweenPath({{1, 2, 3}, {1, 2, 3}}, PathType::CatmullRom, 0).pointAt(0.7f), (Vec3{1, 2, 3}));
    tr.setPosition({5, 5, 0});
    // With no points given the path consists of the start position. It still lasts its full time
    // and completes.
    auto path = Tweens::path(tr, {}, 1);
    t.frames(11);
    EXPECT_TRUE(path->isComplete());
    EXPECT_EQ(tr.position(), (Vec3{5, 5, 0}));
}

}  // namespace
}  // namespace kibo
