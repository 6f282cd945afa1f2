// Playback against the game clock: opening, events, pause, seek, stop.

#include "tests/engine/video/VideoTestSupport.h"

namespace kibo::test {
namespace {

using Playback = VideoTest;

TEST_F(Playback, PlaysToTheEndOnTheGameClock) {
    MediaPlayer player;
    EventLog log;
    log.watch(player, engine);
    player.open("segments.mp4");
    // The baseline for the event frames below: ready and first picture are due one frame later,
    // the end 180 frames after that.
    std::uint64_t opened = engine.engine().timeState().frameCount;

    engine.frames(1);
    ASSERT_EQ(log.ready, std::vector<std::uint64_t>{opened + 1});
    EXPECT_EQ(log.firstFrame, std::vector<std::uint64_t>{opened + 1});
    EXPECT_NEAR(player.duration(), 3.0, 0.01);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.width(), 160);
    EXPECT_EQ(player.height(), 90);
    EXPECT_EQ(hueOf(player.frame()), Hue::Red);

    // Half a second into each colour.
    std::vector<Hue> seen;
    // Each turn samples the picture and clock in the middle of a second, then runs the other half.
    // The samples fall at 0.5, 1.5 and 2.5 s, far from the colour changes.
    for (int second = 0; second < 3; ++second) {
        engine.frames(30);
        seen.push_back(hueOf(player.frame()));
        EXPECT_NEAR(player.time(), second + 0.5, 1e-6);
        engine.frames(30);
    }
    EXPECT_EQ(seen, (std::vector<Hue>{Hue::Red, Hue::Green, Hue::Blue}));
    // 3 s at 60 frames a second after the ready frame, 75 pictures of 25 per second.
    ASSERT_EQ(log.finished, std::vector<std::uint64_t>{opened + 181});
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(player.isFinished());
    EXPECT_EQ(player.frameCount(), 75u);
    // The end is reported once, not again on each frame the player stays finished.
    engine.frames(30);
    EXPECT_EQ(log.finished.size(), 1u);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Playback, WithoutSoundByAbsolutePathAndWithoutAutoplay) {
    MediaPlayer player;
    EventLog log;
    log.watch(player, engine);
    player.open((videoFixtures() / "mute.mp4").string(), false);
    engine.frames(1);
    ASSERT_EQ(log.ready.size(), 1u);
    // Prepared and showing its first picture, waiting for play.
    EXPECT_EQ(log.firstFrame.size(), 1u);
    EXPECT_EQ(hueOf(player.frame()), Hue::Yellow);
    EXPECT_EQ(player.audioStream(), nullptr);
    // Two seconds without play must leave the clock at exactly zero and the end unreached.
    engine.frames(120);
    EXPECT_EQ(player.time(), 0.0);
    EXPECT_TRUE(log.finished.empty());

    player.play();
    // The end is due on the 60th frame after play, so 59 frames must not reach it and one more
    // must.
    engine.frames(59);
    EXPECT_TRUE(log.finished.empty());
    engine.frames(1);
    EXPECT_EQ(log.finished.size(), 1u);
}

TEST_F(Playback, PauseHoldsTimePictureAndEnd) {
    MediaPlayer player;
    EventLog log;
    log.watch(player, engine);
    player.open("segments.mp4");
    // The first frame makes the player ready and the other 30 play, so the pause falls at 0.5 s.
    engine.frames(31);
    player.pause();
    double heldTime = player.time();
    std::uint64_t heldFrames = player.frameCount();
    engine.frames(90);
    EXPECT_EQ(player.time(), heldTime);
    EXPECT_EQ(player.frameCount(), heldFrames);
    EXPECT_FALSE(player.isPlaying());

    player.play();
    // From 0.5 s there are 2.5 s left, which is 150 frames. Any time gained or lost during the
    // pause would move the end off the 150th.
    engine.frames(149);
    EXPECT_TRUE(log.finished.empty());
    engine.frames(1);
    EXPECT_EQ(log.finished.size(), 1u);

    // Playing again after the end starts over.
    player.play();
    engine.frames(1);
    EXPECT_EQ(hueOf(player.frame()), Hue::Red);
    EXPECT_LT(player.time(), 0.05);
}

TEST_F(Playback, NoPictureFromBeforeASeek) {
    MediaPlayer player;
    player.open("segments.mp4");
    engine.frames(31);
    ASSERT_EQ(hueOf(player.frame()), Hue::Red);

    struct Case {
        double target;
        Hue expected;
        // Colours that come before the target in the clip. Seeing one would mean that a picture
        // decoded before the seek, or on the way to the target, was shown.
        std::vector<Hue> never;
    };
    for (const Case& c : {Case{2.2, Hue::Blue, {Hue::Red, Hue::Green}}, Case{1.1, Hue::Green, {Hue::Red}},
                          Case{0.0, Hue::Red, {}}}) {
        SCOPED_TRACE(c.target);
        player.seek(c.target);
        // The clock takes the target at once, before any engine frame has run.
        EXPECT_EQ(player.time(), c.target);
        std::uint64_t counted = player.frameCount();
        engine.frames(1);
        // The count must rise, so that the colour checked next belongs to a new picture and not to
        // one held over from before the seek.
        ASSERT_GT(player.frameCount(), counted);
        EXPECT_EQ(hueOf(player.frame()), c.expected);
        // The picture's time span has to cover the target. At 25 pictures a second each lasts 0.04
        // s, so a seek to 1.1 shows the one running from 1.08 to 1.12.
        EXPECT_LE(player.frame()->time, c.target + 1e-6);
        EXPECT_GT(player.frame()->time + player.frame()->duration, c.target);
        // With the frame above this plays at most 21/60 = 0.35 s, so the clip stays within the
        // target's own colour.
        for (int i = 0; i < 20; ++i) {
            engine.frames(1);
            for (Hue bad : c.never) EXPECT_NE(hueOf(player.frame()), bad);
        }
    }
}

TEST_F(Playback, SeekWhilePausedShowsThePictureThere) {
    MediaPlayer player;
    player.play();  // nothing open: nothing happens
    EXPECT_FALSE(player.isPlaying());
    player.open("segments.mp4", false);
    // Asked for before the file is ready, done once it is.
    player.seek(2.5);
    engine.frames(1);
    EXPECT_EQ(player.time(), 2.5);
    EXPECT_EQ(hueOf(player.frame()), Hue::Blue);
    player.seek(1.5);
    engine.frames(1);
    EXPECT_EQ(hueOf(player.frame()), Hue::Green);
    // A seek while paused changes the picture, but the clock stays exactly on the target.
    EXPECT_EQ(player.time(), 1.5);
    EXPECT_FALSE(player.isPlaying());
    // Past the end is the end.
    player.seek(10);
    EXPECT_EQ(player.time(), player.duration());
}

TEST_F(Playback, StopRewindsAndShowsNothingUntilPlay) {
    MediaPlayer player;
    EventLog log;
    log.watch(player, engine);
    player.open("segments.mp4");
    // 99 played frames reach 1.65 s, in the green second, so red after the next play proves the
    // rewind.
    engine.frames(100);
    player.stop();
    EXPECT_EQ(player.frame(), nullptr);
    EXPECT_EQ(player.time(), 0.0);
    // Four seconds exceed the clip's length, so a clock still running after stop would have raised
    // the finish event.
    engine.frames(240);
    EXPECT_EQ(player.frame(), nullptr);
    EXPECT_TRUE(log.finished.empty());

    player.play();
    engine.frames(1);
    EXPECT_EQ(hueOf(player.frame()), Hue::Red);
    // With the frame above, this makes 180 frames, the full 3 s. The file is still open, so no
    // extra frame is spent on getting ready.
    engine.frames(179);
    EXPECT_EQ(log.finished.size(), 1u);
    // First-frame and ready come once per open.
    EXPECT_EQ(log.firstFrame.size(), 1u);
    EXPECT_EQ(log.ready.size(), 1u);
}

}  // namespace
}  // namespace kibo::test
