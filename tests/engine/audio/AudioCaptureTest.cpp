/*
 * Captures the engine's mix to a WAV file and reads it back to check length, level and timing. The
 * capture follows the frames the test steps, not the wall clock, so positions in the file can be
 * worked out exactly.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestEngine.h"
#include "tests/support/WavReader.h"

namespace kibo {
namespace {

TEST(AudioCapture, WritesTheMixInGameTime) {
    test::TempDir dir;
    auto file = dir.path() / "mix.wav";
    {
        test::TestEngine t;
        AudioSystem* audio = AudioSystem::of(t.engine());
        ASSERT_TRUE(audio->startCapture(file));
        t.frames(30);  // 0.5 s of silence
        auto* source = SceneObject::create("S")->addComponent<AudioSource>();
        source->setClip(AudioClip::load("audio/test/beep"));
        source->setVolume(0.5f);
        source->play();
        t.frames(90);  // the 1 s beep from 0.5 s, then 0.5 s of silence
        // The capture is stopped before the file is read back below.
        ASSERT_TRUE(audio->stopCapture());
    }
    test::WavData wav = test::readWav(file);
    ASSERT_TRUE(wav.ok);
    EXPECT_EQ(wav.sampleRate, 48000);
    EXPECT_EQ(wav.channels, 2);
    // 30 + 90 frames at 60 a second are 2 s, or 96000 sample frames.
    EXPECT_EQ(wav.frames(), 96000u);
    EXPECT_EQ(wav.peak(0.0, 0.5), 0.0f);
    // The beep's amplitude of 0.5 at volume 0.5 gives 0.25.
    EXPECT_NEAR(wav.peak(0.5, 1.5), 0.25f, 0.002f);
    EXPECT_EQ(wav.peak(1.5, 2.0), 0.0f);
    // The first sound sample is the first frame after 0.5 s.
    EXPECT_EQ(wav.samples[2 * 24000], 0.0f);  // sin(0)
    // Samples are interleaved left and right, so frame n starts at index 2 * n; 0.5 s is frame
    // 24000.
    EXPECT_NE(wav.samples[2 * 24001], 0.0f);
    EXPECT_EQ(wav.samples[2 * 23999], 0.0f);
}

TEST(AudioCapture, AnUnwritableFileIsReported) {
    test::TestEngine t;
    EXPECT_FALSE(AudioSystem::of(t.engine())->startCapture("/nonexistent-folder/x.wav"));
    EXPECT_TRUE(t.logged("Audio capture: cannot create /nonexistent-folder/x.wav"));
}

}  // namespace
}  // namespace kibo
