/*
 * Checks playback positions and mixed sample values of audio sources, with clips of constant
 * samples so that each expected level is a plain product. Time moves in one of two ways: the
 * engine's frames advance playing sources by 800 sample frames each, or a test calls the mixer's
 * render itself and gets the samples in its own buffer. Positions are counted in sample frames at
 * 48000 a second, and a buffer holds two floats for each.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace kibo {
namespace {

// A clip of `seconds` whose every sample is `value`.
std::shared_ptr<AudioClip> constantClip(double seconds, float value = 0.5f) {
    // 0.5 s gives 24000 frames and so 48000 floats.
    auto frames = static_cast<std::size_t>(seconds * AudioStream::kSampleRate);
    return std::make_shared<AudioClip>("const", "", std::vector<float>(frames * 2, value));
}

// The order of the members matters: the engine has to exist before the object is created in it,
// and the object before its component. The source is a plain pointer that is no longer valid once
// the object is destroyed.
struct AudioSourceTest : ::testing::Test {
    test::TestEngine t;  // 60 frames a second: 800 sample frames each
    Ref<SceneObject> object = SceneObject::create("SPEAKER");
    AudioSource* source = object->addComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForExactlyTheClipLengthInGameTime) {
    source->setClip(constantClip(1.0));
    source->play();
    t.frames(30);
    // 30 * 800 = 24000. After 59 frames it is 47200, and the 60th reaches the clip's 48000, where
    // the source stops and its position returns to 0.
    EXPECT_EQ(source->timeSamples(), 24000);
    EXPECT_DOUBLE_EQ(source->time(), 0.5);
    t.frames(29);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 47200);
    t.frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioSourceTest, PauseResumesWherePausedAndStopStartsOver) {
    source->setClip(constantClip(1.0));
    source->play();
    t.frames(12);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    t.frames(50);
    // 12 * 800 = 9600, unmoved by the 50 paused frames; three more after play give 12000.
    EXPECT_EQ(source->timeSamples(), 9600);
    source->play();
    t.frames(3);
    EXPECT_EQ(source->timeSamples(), 12000);
    source->stop();
    EXPECT_EQ(source->timeSamples(), 0);
    source->play();
    t.frames(1);
    EXPECT_EQ(source->timeSamples(), 800);
}

TEST_F(AudioSourceTest, LoopingWrapsAndNeverStops) {
    source->setClip(constantClip(0.5));
    source->setLoop(true);
    source->play();
    t.frames(30);  // exactly one pass
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
    t.frames(40);
    // 40 * 800 = 32000, less one pass of 24000, leaves 8000.
    EXPECT_EQ(source->timeSamples(), 8000);
}

TEST_F(AudioSourceTest, SeekIsSampleExactAndKeptWithinTheClip) {
    source->setClip(constantClip(1.0));
    // A position set before play is kept by it: 12345 + 800 = 13145 after one frame.
    source->setTimeSamples(12345);
    EXPECT_EQ(source->timeSamples(), 12345);
    source->play();
    t.frames(1);
    EXPECT_EQ(source->timeSamples(), 13145);
    source->setTime(0.25);
    EXPECT_EQ(source->timeSamples(), 12000);
    source->setTime(7.0);
    // Past the end the position is held at the clip's length, and below zero at 0.
    EXPECT_EQ(source->timeSamples(), 48000);
    source->setTime(-1.0);
    EXPECT_EQ(source->timeSamples(), 0);
    source->setTime(0.99);  // 480 frames left: ends inside the next frame
    t.frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipItStopsAtOnceAndMixesSilence) {
    source->play();
    // Filled with 1 beforehand, so a zero afterwards shows that render wrote silence over it.
    std::vector<float> out(2 * 64, 1.0f);
    AudioSystem::of(t.engine())->mixer()->render(out.data(), 64);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(out[0], 0.0f);
}

TEST_F(AudioSourceTest, DisappearsWithItsObject) {
    auto mixer = AudioSystem::of(t.engine())->mixer();
    // The fixture's source is already counted here, before it has played, hence one less at the
    // end.
    std::size_t before = mixer->voiceCount();
    source->setClip(constantClip(1.0));
    source->play();
    SceneObject::destroy(object.get());
    t.frames(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(mixer->voiceCount(), before - 1);
}

TEST(Mixer, AppliesSourceAndGroupVolumesAndClips) {
    test::TestEngine t;
    auto group = std::make_shared<MixerGroup>("music", 0.5f);
    auto a = SceneObject::create("A")->addComponent<AudioSource>();
    a->setClip(constantClip(1.0, 0.5f));
    a->setVolume(0.5f);
    a->setOutputGroup(group);
    a->play();
    std::vector<float> out(2 * 100);
    auto mixer = AudioSystem::of(t.engine())->mixer();
    mixer->render(out.data(), 100);
    // Sample 0.5 * source volume 0.5 * group volume 0.5. Index 199 is the right side of the last
    // of the 100 frames.
    EXPECT_FLOAT_EQ(out[0], 0.125f);
    EXPECT_FLOAT_EQ(out[199], 0.125f);

    group->setVolume(3.0f);  // kept at 1
    EXPECT_FLOAT_EQ(group->volume(), 1.0f);
    a->setVolume(-2.0f);
    EXPECT_FLOAT_EQ(a->volume(), 0.0f);
    // With its own and the group's volume at 1, this source adds its full 0.5 to the sum checked
    // below.
    a->setVolume(1.0f);
    auto b = SceneObject::create("B")->addComponent<AudioSource>();
    b->setClip(constantClip(1.0, 0.9f));
    b->play();
    mixer->render(out.data(), 100);
    EXPECT_FLOAT_EQ(out[0], 1.0f);  // 0.5 + 0.9, clipped
}

// Gives `total` frames of 0.25, `ready` at a time.
class FakeStream : public AudioStream {
public:
    explicit FakeStream(std::size_t total) : left_(total) {}
    // Near the end it returns fewer frames than asked and leaves the rest of the buffer untouched.
    // Once nothing is left it returns 0.
    std::size_t read(float* out, std::size_t frames) override {
        std::size_t n = std::min(frames, left_);
        std::fill(out, out + n * 2, 0.25f);
        left_ -= n;
        reads_ += 1;
        return n;
    }
    bool finished() const override { return left_ == 0; }
    int reads() const { return reads_; }

private:
    std::size_t left_;
    int reads_ = 0;
};

TEST_F(AudioSourceTest, PlaysAStreamUntilItFinishes) {
    // 2000 frames rendered 1000 at a time: two full blocks, then a silent third in which the
    // source stops.
    auto stream = std::make_shared<FakeStream>(2000);
    source->setStream(stream);
    source->setVolume(0.5f);
    source->play();
    std::vector<float> out(2 * 1000);
    auto mixer = AudioSystem::of(t.engine())->mixer();
    mixer->render(out.data(), 1000);
    EXPECT_FLOAT_EQ(out[0], 0.125f);
    EXPECT_EQ(source->timeSamples(), 1000);
    EXPECT_TRUE(source->isPlaying());
    mixer->render(out.data(), 1000);
    EXPECT_TRUE(source->isPlaying());  // all read, but that is only known on the next block
    mixer->render(out.data(), 1000);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

}  // namespace
}  // namespace kibo
