// The sound track as the mixer sees it: the clock follows what the mixer pulls, volume, seek.

#include "tests/engine/video/VideoTestSupport.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"

namespace kibo::test {
namespace {

using Sound = VideoTest;
// Sample frames for one engine frame at 60 a second. Each holds two floats, left and right, so
// buffers are twice this long.
constexpr std::size_t kPerFrame = AudioStream::kSampleRate / 60;

TEST_F(Sound, TheClockFollowsTheSamplesTheMixerPulls) {
    // Declared before the player, so it is installed when the track gets attached and is destroyed
    // only after the player.
    PullingOutput mixer;
    MediaPlayer player;
    player.open("segments.mp4");
    engine.frames(1);
    ASSERT_EQ(mixer.streams.size(), 1u);
    ASSERT_EQ(mixer.streams.front(), player.audioStream());

    // Nobody pulls: the picture waits.
    engine.frames(30);
    EXPECT_EQ(player.time(), 0.0);
    EXPECT_EQ(hueOf(player.frame()), Hue::Red);

    // Pulling 1.5 s of sound moves the picture to the green second.
    for (int i = 0; i < 90; ++i) mixer.pull(kPerFrame);
    // The pulls alone do not change the picture; the player needs a frame to choose the one that
    // matches the new time.
    engine.frames(1);
    EXPECT_NEAR(player.time(), 1.5, 1e-6);
    EXPECT_EQ(hueOf(player.frame()), Hue::Green);

    player.close();
    EXPECT_TRUE(mixer.streams.empty());
}

TEST_F(Sound, ToneThenSilenceAndNothingFromBeforeASeek) {
    PullingOutput mixer;
    MediaPlayer player;
    player.open("segments.mp4");
    engine.frames(1);
    // Skip the onset of the tone, then listen to a quarter of a second of it.
    mixer.pull(2400);
    EXPECT_GT(peak(mixer.pull(12000)), 0.2f);

    player.seek(1.2);
    std::vector<float> middle;
    // Thirty pulls cover 1.2 to 1.7 s, all inside the silent middle second, so any tone heard here
    // would be left over from before the seek.
    for (int i = 0; i < 30; ++i) {
        engine.frames(1);
        auto part = mixer.pull(kPerFrame);
        middle.insert(middle.end(), part.begin(), part.end());
    }
    // A shorter result would mean that some pull found too few samples ready.
    EXPECT_EQ(middle.size(), 30 * kPerFrame * 2);
    EXPECT_LT(peak(middle), 0.02f);
    // The last pull comes after the last engine frame, so the clock has counted only 29 of the 30
    // pulls.
    EXPECT_NEAR(player.time(), 1.2 + 29.0 / 60, 1e-6);

    player.seek(2.3);
    // No engine frame runs after the seek, so the track itself has to deliver sound from the new
    // position on the very next reads.
    mixer.pull(2400);
    EXPECT_GT(peak(mixer.pull(12000)), 0.2f);
}

TEST_F(Sound, VolumeScalesTheSamples) {
    PullingOutput mixer;
    MediaPlayer player;
    player.open("segments.mp4");
    engine.frames(1);
    mixer.pull(2400);
    float full = peak(mixer.pull(4800));
    ASSERT_GT(full, 0.2f);

    player.setVolume(0.25f);
    // The volume applies to the next pull without an engine frame in between. The tolerance allows
    // for the two peaks coming from different stretches of the tone.
    EXPECT_NEAR(peak(mixer.pull(4800)) / full, 0.25f, 0.03f);
    // Values outside 0 to 1 are clamped, not rejected.
    player.setVolume(3);
    EXPECT_EQ(player.volume(), 1.0f);
    player.setVolume(-1);
    EXPECT_EQ(player.volume(), 0.0f);
    EXPECT_EQ(peak(mixer.pull(4800)), 0.0f);
}

TEST_F(Sound, PausedAndStoppedTracksGiveNothing) {
    PullingOutput mixer;
    MediaPlayer player;
    player.open("segments.mp4");
    engine.frames(1);
    player.pause();
    // A paused track returns no samples at all instead of zeros, and must not report itself
    // finished, which would look like the end of the track.
    EXPECT_TRUE(mixer.pull(kPerFrame).empty());
    EXPECT_FALSE(mixer.streams.front()->finished());
    player.play();
    EXPECT_EQ(mixer.pull(kPerFrame).size(), kPerFrame * 2);
    player.stop();
    EXPECT_TRUE(mixer.pull(kPerFrame).empty());
}

TEST_F(Sound, TheEnginesMixerPlaysTheTrackAtTheGameClock) {
    Mixer& mixer = *AudioSystem::of(engine.engine())->mixer();
    // Only the difference is checked, because the engine's mixer may already have other voices.
    std::size_t voices = mixer.voiceCount();
    MediaPlayer player;
    player.open("segments.mp4");
    engine.frames(1);
    EXPECT_EQ(mixer.voiceCount(), voices + 1);
    engine.frames(90);
    EXPECT_NEAR(player.time(), 1.5, 1e-6);
    EXPECT_EQ(hueOf(player.frame()), Hue::Green);
    player.close();
    EXPECT_EQ(mixer.voiceCount(), voices);
}

TEST(SoundWithoutEngine, ThePlayerConsumesItsTrackAtThePaceOfItsTicks) {
    Platform::get().setRawAssetFolder(videoFixtures());
    MediaPlayer player(true);
    player.open("segments.mp4");
    // The first tick makes the player ready and the other 90 advance it by 1.5 s.
    for (int i = 0; i < 91; ++i) player.tick(1.0 / 60);
    EXPECT_NEAR(player.time(), 1.5, 1e-6);
    EXPECT_EQ(hueOf(player.frame()), Hue::Green);
    Platform::reset();
}

}  // namespace
}  // namespace kibo::test
