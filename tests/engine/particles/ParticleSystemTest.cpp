/*
 * Runs particle effects in frames of 0.1 seconds and checks their play state and particle count
 * against the clock, then reads back the pixels of one drawn particle. The fixture's effects emit
 * a burst of five and no steady stream unless a test adds one, so counts can be foretold. Settings
 * go in while the object is inactive, because activating it is what starts an effect that plays on
 * awake.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/Drawing.h"
#include "tests/support/TestEngine.h"

namespace kibo {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    test::TestEngine t{{}, 0.1};

    // Added to an inactive object so its settings are in place when it is created.
    ParticleSystem* effect(bool playOnAwake, bool looping, float duration, float lifetime) {
        auto o = SceneObject::create("fx");
        o->setActive(false);
        auto* ps = o->addComponent<ParticleSystem>();
        ps->playOnAwake = playOnAwake;
        ps->looping = looping;
        ps->duration = duration;
        ps->startLifetime = lifetime;
        ps->burstCount = 5;
        ps->rateOverTime = 0;
        o->setActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, ABurstLivesForItsLifetimeThenTheEffectIsDead) {
    ParticleSystem* ps = effect(true, false, 0.5f, 1.0f);
    EXPECT_TRUE(ps->isAlive());
    // No frame has run yet: the burst comes out during activation.
    EXPECT_EQ(ps->particleCount(), 5);
    // Five frames are 0.5 s, the full duration, so emission ends while the particles are halfway
    // through their 1 s. Five more use up the rest.
    t.frames(5);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isStopped());
    EXPECT_TRUE(ps->isAlive());  // particles still out
    t.frames(5);
    EXPECT_FALSE(ps->isAlive());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayPauseStopAndLooping) {
    ParticleSystem* idle = effect(false, false, 1, 1);
    EXPECT_FALSE(idle->isAlive());
    EXPECT_TRUE(idle->isStopped());
    idle->play();
    EXPECT_TRUE(idle->isPlaying());
    idle->pause();
    // Three seconds, longer than both duration and lifetime, so a pause that let time through
    // would show.
    t.frames(30);
    EXPECT_TRUE(idle->isPaused());
    EXPECT_FALSE(idle->isStopped());
    EXPECT_TRUE(idle->isAlive());
    EXPECT_FLOAT_EQ(idle->time(), 0);
    idle->play();  // resumes
    t.frames(3);
    EXPECT_NEAR(idle->time(), 0.3f, 1e-4);

    ParticleSystem* loop = effect(true, true, 0.5f, 0.2f);
    loop->rateOverTime = 20;
    // Two seconds are four rounds of the 0.5 s duration. After the stop, 0.3 s is enough for the
    // last particles, which live 0.2 s.
    t.frames(20);
    EXPECT_TRUE(loop->isEmitting());
    EXPECT_GT(loop->particleCount(), 0);
    loop->stop();
    t.frames(3);
    EXPECT_FALSE(loop->isAlive());
}

TEST(ParticleDrawingTest, ParticlesAreDrawnAsSquaresOfTheirColour) {
    test::TestEngine t{{}, 0.1};
    test::makeScreen(1920, 1080);  // 100 pixels per unit, the origin at (960, 540)
    auto o = SceneObject::create("fx");
    o->transform().setPosition({1, 1, 0});
    o->setActive(false);
    auto* ps = o->addComponent<ParticleSystem>();
    ps->startSpeed = 0;
    ps->startSize = 0.5f;
    ps->startColor = {1, 0, 0, 1};
    ps->burstCount = 1;
    ps->rateOverTime = 0;
    o->setActive(true);
    // Adding the system alone is enough to get a renderer.
    ASSERT_NE(o->getComponent<ParticleRenderer>(), nullptr);
    // The object at (1, 1) lands on (960 + 100, 540 + 100). A size of 0.5 is 50 pixels, so the
    // square spans x 1035 to 1085 and 1100 lies outside.
    EXPECT_EQ(test::pixelAt(1060, 640), (test::Rgba{255, 0, 0, 255}));
    EXPECT_NE(test::pixelAt(1100, 640), (test::Rgba{255, 0, 0, 255}));
}

}  // namespace
}  // namespace kibo
