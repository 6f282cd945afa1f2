#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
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
    EXPECT_EQ(ps->particleCount(), 5);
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
    t.frames(20);
    EXPECT_TRUE(loop->isEmitting());
    EXPECT_GT(loop->particleCount(), 0);
    loop->stop();
    t.frames(3);
    EXPECT_FALSE(loop->isAlive());
}

}  // namespace
}  // namespace kibo
