/*
 * Drives the real video scene from a movie request to the scene that follows it. A test usually
 * makes a request, opens the player, steps frames until a condition holds, then looks at the
 * player, the visible controls, the log and the active scene. A request is kept in one static
 * place and is used up when the player takes it, so it has to exist before the scene opens or
 * before GetConfig is called again. Log lines pile up over a whole test, so tests with several
 * rounds compare counts taken before and after.
 */
#include "tests/framework/Interface/Video/PlayerFixture.h"

#include "engine/video/VideoError.h"
#include "framework/Interface/Video/DefaultVideoPlayerNavigator.h"

namespace kibo::test {
namespace {

using FullscreenPlayerTest = PlayerFixture;

TEST_F(FullscreenPlayerTest, LogoPlaysFromATemporaryCopyToItsEndThenTheInterfaceOpens) {
    // After the type come skipable, playList, restartAndContinue and controls, all false, then
    // hideBack, which is true: a movie with no button to leave by.
    request("logo.mp4", MovieType::FORCED_TEMP_FILE, false, false, false, false, true);
    openPlayer();
    FullscreenPlayer* p = player();
    // The copy is made in the background; until it is there the loading screen waits.
    EXPECT_TRUE(p->SceneInitMonitor && p->SceneInitMonitor->Timeout == FullscreenPlayer::kInitTimeout);
    ASSERT_TRUE(runUntil([&] { return playing(); }, 120));
    // Frame number at which playing was first seen; the length of the movie is worked out from it
    // below.
    std::uint64_t started = Engine::get().timeState().frameCount;
    EXPECT_TRUE(p->SceneInitMonitor->IsInitDone());
    ASSERT_FALSE(p->tempCopy().empty());
    EXPECT_EQ(std::filesystem::path(p->tempCopy()), data() / "kibo_tmp.mp4");
    EXPECT_TRUE(std::filesystem::exists(p->tempCopy()));
    // The media must be opened from the copy and not from the raw asset.
    EXPECT_EQ(p->mediaPlayer()->path(), p->tempCopy());
    EXPECT_FALSE(shown("BackButton"));
    EXPECT_FALSE(shown("SkipButton"));
    EXPECT_FALSE(shown("Canvas/ControlBar"));
    EXPECT_FALSE(shown("Canvas/Restart"));
    EXPECT_EQ(p->display->color(), (Color{1, 1, 1, 1}));

    // Escape and Return do not skip a movie that may not be skipped.
    runUntil([&] { return p->sceneLoadFinished(); }, 120);
    // Keys are sent only once the scene has finished loading, so that it is the skip rule that
    // turns them away and not the loading. Each key runs two frames.
    key(KeyCode::Escape);
    key(KeyCode::Return);
    EXPECT_EQ(active(), "VideoPlayer");

    ASSERT_TRUE(runUntil([&] { return engine->logged("Video finished: logo.mp4"); }, 200));
    // Frames since the start times the length of a step gives seconds of engine time, so the speed
    // of the machine does not matter.
    double played = static_cast<double>(Engine::get().timeState().frameCount - started) * engine->step();
    EXPECT_NEAR(played, 1.0, 0.15) << "the movie is one second long";
    ASSERT_TRUE(reachScene("Interface"));
    EXPECT_TRUE(tempFiles().empty()) << "the copy goes with the video";
    // firstLine gives npos, the largest value, for text that was not logged. A missing ready,
    // first-frame or finished line therefore fails the comparison in which it should be the
    // smaller one.
    std::size_t ready = firstLine("Video ready: logo.mp4"), first = firstLine("Video first frame: logo.mp4"),
                finished = firstLine("Video finished: logo.mp4"), leaving = firstLine("Loading:Interface");
    EXPECT_LT(firstLine("Loading:VideoPlayer"), ready);
    EXPECT_LT(ready, first);
    EXPECT_LT(first, finished);
    EXPECT_LT(finished, leaving);
}

// Each kind of bad file is tried directly and through the temporary copy; both ways must log the
// same error once, leave no copy behind and reach the interface.
TEST_F(FullscreenPlayerTest, BadVideosTakeTheErrorPathToTheInterface) {
    struct Case {
        std::string movie;
        MovieType type;
        VideoError error;
        // Only a missing file fails while it is being copied. Empty and damaged files copy well
        // and fail when the copy is opened.
        bool copyFails;
    };
    const Case cases[] = {
        {"missing.mp4", MovieType::NORMAL, VideoError::FileNotFound, false},
        {"missing.mp4", MovieType::FORCED_TEMP_FILE, VideoError::FileNotFound, true},
        {"empty.mp4", MovieType::NORMAL, VideoError::EmptyFile, false},
        {"empty.mp4", MovieType::FORCED_TEMP_FILE, VideoError::EmptyFile, false},
        {"damaged.mp4", MovieType::NORMAL, VideoError::InvalidFormat, false},
        {"damaged.mp4", MovieType::FORCED_TEMP_FILE, VideoError::InvalidFormat, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movie + " " + std::string(c.type == MovieType::NORMAL ? "direct" : "copied"));
        // All the cases share one engine and its log, so a case may add exactly one line to what
        // earlier ones left.
        int errorsBefore = engine->count(std::string("Error playing video:") + videoErrorName(c.error));
        int copyErrorsBefore = engine->count("Failed to load video from streaming assets!");
        request(c.movie, c.type);
        openPlayer();
        // No wait for the monitor's time-out: the loading screen goes and the interface follows.
        ASSERT_TRUE(reachScene("Interface", 180));
        EXPECT_EQ(engine->count(std::string("Error playing video:") + videoErrorName(c.error)), errorsBefore + 1);
        EXPECT_EQ(engine->count("Failed to load video from streaming assets!"), copyErrorsBefore + (c.copyFails ? 1 : 0));
        EXPECT_TRUE(tempFiles().empty());
        // Compared with zero and not with an earlier count, as no case at all may run into the
        // time-out.
        EXPECT_EQ(engine->count("SceneInitMonitor timed out!"), 0);
    }
}

TEST_F(FullscreenPlayerTest, WithoutARequestThePlayerReturnsToTheInterface) {
    // The fixture has used up any request left over and turned isDebug off, so the player finds
    // nothing to play.
    openPlayer();
    EXPECT_TRUE(engine->logged("No MovieConfig was found, it was either already consumed, or never created!"));
    EXPECT_TRUE(reachScene("Interface", 180));
}

// The second request replaces the first, and none is left once the player has taken it.
TEST_F(FullscreenPlayerTest, OnlyTheLastOfTwoRequestsPlays) {
    request("cap1part1.mp4");
    request("cap1part2.mp4");
    openPlayer();
    ASSERT_TRUE(runUntil([&] { return playing(); }, 60));
    EXPECT_EQ(player()->mediaPlayer()->path(), "cap1part2.mp4");
    EXPECT_FALSE(MovieConfig::Exists());
}

TEST_F(FullscreenPlayerTest, MonitorTimeOutLeavesThroughTheNavigator) {
    request("cap1part1.mp4");
    openPlayer();
    ASSERT_TRUE(reachScene("VideoPlayer", 120));
    // Raises the event by hand, so the test need not wait for kInitTimeout to pass.
    player()->SceneInitMonitor->TimedOut.raise();
    EXPECT_TRUE(engine->logged("SceneInitMonitor timed out!"));
    EXPECT_TRUE(reachScene("Interface", 120));
}

TEST_F(FullscreenPlayerTest, TransportButtonsSeekBarAndVolume) {
    // The last true turns on the control bar, which the rest of this test works with.
    request("cap1part1.mp4", MovieType::NORMAL, true, false, false, true);
    openPlayer();
    ASSERT_TRUE(reachScene("VideoPlayer", 120));
    FullscreenPlayer* p = player();
    ASSERT_TRUE(playing());
    EXPECT_TRUE(shown("Canvas/ControlBar"));
    EXPECT_TRUE(shown("Canvas/ControlBar/Pause"));
    EXPECT_FALSE(shown("Canvas/ControlBar/Play"));
    // The bar's range is the movie's length, so its value can be read as a time in seconds.
    EXPECT_FLOAT_EQ(p->seekBar->maxValue, static_cast<float>(p->mediaPlayer()->duration()));

    tap(elementPoint("Canvas/ControlBar/Pause"));
    EXPECT_FALSE(playing());
    EXPECT_TRUE(shown("Canvas/ControlBar/Play"));
    EXPECT_FALSE(shown("Canvas/ControlBar/Pause"));
    tap(elementPoint("Canvas/ControlBar/Play"));
    EXPECT_TRUE(playing());

    // Dragging the seek bar holds the video and resumes it where the bar was let go.
    pointer(InputEvent::Type::PointerMove, elementPoint("Canvas/ControlBar/SeekBar", 0.1f));
    pointer(InputEvent::Type::PointerDown, elementPoint("Canvas/ControlBar/SeekBar", 0.1f));
    EXPECT_TRUE(p->seeking());
    EXPECT_TRUE(engine->logged("should start seeking!"));
    pointer(InputEvent::Type::PointerMove, elementPoint("Canvas/ControlBar/SeekBar", 0.5f));
    pointer(InputEvent::Type::PointerMove, elementPoint("Canvas/ControlBar/SeekBar", 0.75f));
    EXPECT_FALSE(playing());
    // Read before the pointer is let go. At three quarters of the bar this is 0.75 of the length,
    // about 0.75 s for the one-second video.
    float released = p->seekBar->value();
    EXPECT_NEAR(released, 0.75f * p->seekBar->maxValue, 0.05f);
    pointer(InputEvent::Type::PointerUp, elementPoint("Canvas/ControlBar/SeekBar", 0.75f));
    EXPECT_TRUE(engine->logged("should stop seeking!"));
    EXPECT_FALSE(p->seeking());
    EXPECT_TRUE(playing());
    // Letting go also runs a frame in which the movie may move on, hence the tolerance.
    EXPECT_NEAR(p->mediaPlayer()->time(), released, 0.05);
    EXPECT_TRUE(shown("Canvas/ControlBar/Pause"));

    // One change of the slider must reach both the stored setting and the open media.
    p->volumeSlider->setValue(0.4f);
    EXPECT_FLOAT_EQ(Video::VideoSettings::MovieVolume(), 0.4f);
    EXPECT_FLOAT_EQ(p->mediaPlayer()->volume(), 0.4f);

    // Stop unloads the media; play opens it again.
    tap(elementPoint("Canvas/ControlBar/Stop"));
    // After a stop there is no media player, so pointers to it taken earlier must not be used. The
    // picture turns black and the seek bar's range drops to zero.
    EXPECT_EQ(p->mediaPlayer(), nullptr);
    EXPECT_EQ(p->display->color(), (Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(p->seekBar->maxValue, 0.0f);
    // Play has to open the media anew, which takes frames, so playing is waited for rather than
    // checked at once.
    p->Play();
    ASSERT_TRUE(runUntil([&] { return playing(); }, 30));
    EXPECT_FLOAT_EQ(p->mediaPlayer()->volume(), 0.4f) << "the stored volume applies to the reopened video";
}

// In the table, restartAndContinue wins: it shows Restart and Continue and hides Back and Skip.
// Without it, Back shows unless hideBack is set, and Skip shows when the movie is skipable. For
// example, {true, true, true} leaves only Restart and Continue.
TEST_F(FullscreenPlayerTest, ButtonsShownFollowTheRequest) {
    struct Case {
        bool skipable, restartAndContinue, hideBack;
        bool back, skip, restart;
    };
    const Case cases[] = {
        {true, false, false, true, true, false},
        {false, false, false, true, false, false},
        {true, true, false, false, false, true},
        {true, false, true, false, true, false},
        {true, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "skipable " << c.skipable << " restart " << c.restartAndContinue << " hideBack " << c.hideBack);
        request("cap1part1.mp4", MovieType::NORMAL, c.skipable, false, c.restartAndContinue, false, c.hideBack);
        // The first case opens the scene; the later ones hand their request to the player already
        // there, so buttons left from the case before must be switched as well.
        if (FullscreenPlayer* p = player())
            p->GetConfig();
        else
            openPlayer();
        EXPECT_EQ(shown("BackButton"), c.back);
        EXPECT_EQ(shown("SkipButton"), c.skip);
        EXPECT_EQ(shown("Canvas/Restart"), c.restart);
        EXPECT_EQ(shown("Canvas/Continue"), c.restart);
    }
}

// The player has already taken the request when the second navigator arrives, so SetNavigator must
// pass on the configuration it holds.
TEST_F(FullscreenPlayerTest, ANavigatorSetLaterGetsTheCurrentRequest) {
    request("cap1part1.mp4");
    openPlayer();
    auto* other = SceneObject::create("Other")->addComponent<Video::DefaultVideoPlayerNavigator>();
    player()->SetNavigator(other);
    ASSERT_TRUE(other->config);
    EXPECT_EQ(other->config->targetMovie, "cap1part1.mp4");
}

}  // namespace
}  // namespace kibo::test

namespace kibo::test {
namespace {

// Covers a scene with no file and one whose JSON breaks off in the middle; both must end in the
// main interface with the loading screen gone.
TEST_F(FullscreenPlayerTest, ASceneThatFailsToLoadDoesNotHoldTheLoadingScreen) {
    scene("Broken", "{\"objects\": [");
    for (const char* target : {"Nowhere", "Broken"}) {
        SCOPED_TRACE(target);
        // Made directly, because request() can only name Interface or nothing as the scene to go
        // to.
        MovieConfig::Create("cap1part1.mp4", target, "Interface", true, true, false, false, false);
        if (FullscreenPlayer* p = player())
            p->GetConfig();
        else
            openPlayer();
        // The target is loaded only after the video scene has opened and the one-second movie has
        // played, so this wait covers both.
        ASSERT_TRUE(runUntil([&] { return engine->logged(std::string("Loading:") + target); }, 240));
        ASSERT_TRUE(runUntil([&] { return !Navigator::getInstance().isLoading(); }, 180)) << "the loading screen stayed up";
        EXPECT_EQ(active(), "Interface");  // the navigator falls back to the main interface
        EXPECT_TRUE(engine->engine().findObjectsOfType<KiboUtils::Visual::FadeScreen::LoadingScreen>(true).empty());
    }
}

}  // namespace
}  // namespace kibo::test

namespace kibo::test {
namespace {

TEST_F(FullscreenPlayerTest, OpenedWithoutTheBootstrapItPlaysTheTestRequest) {
    // The fixture turned this off. With it on and no request made, the player builds a request of
    // its own, with controls and restart buttons, instead of logging that none was found.
    FullscreenPlayer::isDebug = true;
    openPlayer();
    ASSERT_TRUE(runUntil([&] { return playing(); }, 60));
    EXPECT_EQ(player()->config()->targetMovie, "cap1part2.mp4");
    EXPECT_TRUE(shown("Canvas/ControlBar"));
    EXPECT_TRUE(shown("Canvas/Restart"));
    EXPECT_FALSE(engine->logged("No MovieConfig was found"));
}

}  // namespace
}  // namespace kibo::test
