/*
 * Checks how an Animator steps through looping and one-shot states, and what it does with an
 * unknown state or while disabled.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace kibo {
namespace {

TEST(AnimatorTest, PlaysNamedStatesFrameByFrame) {
    // At 0.1 s a frame and 10 pictures a second, each engine frame moves one picture on: run0 to
    // run1, then run2 and back to run0.
    test::TestEngine t{{}, 0.1};
    auto o = SceneObject::create("jepu");
    auto* a = o->addComponent<Animator>();
    a->states = {{"run_jepu", {"run0", "run1", "run2"}, 10, true}, {"jump_jepu", {"jump0", "jump1"}, 10, false}};
    int changes = 0;
    a->FrameChanged.subscribe([&](Animator&) { ++changes; });
    t.frames(1);  // starts on the first state
    EXPECT_EQ(a->currentStateName(), "run_jepu");
    EXPECT_EQ(a->currentFrame(), "run1");
    t.frames(2);
    EXPECT_EQ(a->currentFrameIndex(), 0);  // looped
    a->play("jump_jepu");
    EXPECT_EQ(a->currentFrame(), "jump0");
    t.frames(5);
    EXPECT_EQ(a->currentFrame(), "jump1");  // holds the last frame
    EXPECT_TRUE(a->finished());
    // A refused play must leave the state alone and raise no FrameChanged.
    int before = changes;
    a->play("no_such_state");
    EXPECT_EQ(a->currentStateName(), "jump_jepu");
    EXPECT_EQ(changes, before);
    EXPECT_TRUE(t.logged("no state named no_such_state"));
    a->setEnabled(false);
    // The held jump1 has index 1, so play has to go back to 0 even while disabled.
    a->play("run_jepu");
    t.frames(3);
    EXPECT_EQ(a->currentFrameIndex(), 0);  // a disabled animator stands still
}

}  // namespace
}  // namespace kibo
