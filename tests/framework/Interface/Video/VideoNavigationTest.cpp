/*
 * Follows the player from one video to whatever comes next: another video, a game, or a scene.
 * Most tests load the chapter interface, fill an action list with two videos and a game, and start
 * it with ProccessAction; the others set up a single video and open the player directly. Input or
 * the end of the video then moves things on, and the tests check the list index, the active scene
 * and the log. Repeated presses are a recurring case, since one step must not be taken twice.
 */
#include "tests/framework/Interface/Video/PlayerFixture.h"

namespace kibo::test {
namespace {

using Events::NavigationEventParamsPtr;
using Events::NavigationEventSystem;

class VideoNavigationTest : public PlayerFixture {
protected:
    // A chapter of two lessons and a game, played from the chapter interface.
    ActionList& lessonsThenGame() {
        // The chapter interface is loaded before the list is filled, so this is the scene that
        // Back returns to later.
        engine->engine().loadSceneNow("Interface_Capitol");
        return chapter({{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                        {ActionType::MOVIE, "cap1part2"},
                        {ActionType::GAME, "cap1game1"}});
    }
    // A video counts only once the loading screen has gone, because playback can begin underneath
    // it. Giving up at the limit returns false, which the callers assert on.
    bool playingMovie(const std::string& movie, int limit = 180) {
        return runUntil([&] { return playing() && player()->config()->targetMovie == movie && !Navigator::getInstance().isLoading(); },
                        limit);
    }
    int navigationStarts = 0;
    void countStarts() {
        NavigationEventSystem::getInstance().subscribeStart([this](NavigationEventParamsPtr) { ++navigationStarts; });
    }
};

TEST_F(VideoNavigationTest, AChaptersVideosPlayInPlaceAndTheGameFollows) {
    ActionList& list = lessonsThenGame();
    list.ProccessAction(false);
    ASSERT_TRUE(playingMovie("cap1part1.mp4"));
    EXPECT_TRUE(shown("Canvas/ControlBar")) << "a lesson has its control bar";
    // Subscribed only now, so the navigation that opened the player is not counted and the
    // expected number is zero.
    countStarts();
    // The end of the first lesson plays the next one without a scene change.
    ASSERT_TRUE(runUntil([&] { return list.currentIndex == 1; }, 120));
    ASSERT_TRUE(playingMovie("cap1part2.mp4", 30));
    EXPECT_EQ(navigationStarts, 0);
    // The second entry was added without the PART subtype, and its video comes without the bar.
    EXPECT_FALSE(shown("Canvas/ControlBar"));
    // The end of the last video opens the game.
    ASSERT_TRUE(reachScene("cap1game1", 240));
    EXPECT_EQ(list.currentIndex, 2);
}

TEST_F(VideoNavigationTest, SkipMovesOnOnceHoweverOftenItIsPressed) {
    ActionList& list = lessonsThenGame();
    list.ProccessAction(false);
    ASSERT_TRUE(playingMovie("cap1part1.mp4"));
    Vec2 skip = worldPoint("SkipButton");
    pointer(InputEvent::Type::PointerMove, skip);
    pointer(InputEvent::Type::PointerDown, skip);
    pointer(InputEvent::Type::PointerUp, skip);
    EXPECT_EQ(list.currentIndex, 1);
    ASSERT_TRUE(playingMovie("cap1part2.mp4", 30));
    // Return skips too, once: the game follows and nothing more is skipped.
    key(KeyCode::Return);
    key(KeyCode::Return);
    key(KeyCode::Escape);
    EXPECT_EQ(list.currentIndex, 2);
    ASSERT_TRUE(reachScene("cap1game1", 120));
    // Checked again after the scene change, since 2 is the last index of the three entries and a
    // late second skip would run past the end.
    EXPECT_EQ(list.currentIndex, 2);
    EXPECT_EQ(engine->count("Could not load level"), 0);
}

TEST_F(VideoNavigationTest, SkipWithoutThePlayListOpensTheTargetScene) {
    request("cap1part1.mp4");
    openPlayer();
    ASSERT_TRUE(playingMovie("cap1part1.mp4"));
    key(KeyCode::Escape);
    EXPECT_TRUE(reachScene("Interface", 120));
}

TEST_F(VideoNavigationTest, BackPressedTwiceGoesBackOnce) {
    ActionList& list = lessonsThenGame();
    list.ProccessAction(false);
    ASSERT_TRUE(playingMovie("cap1part1.mp4"));
    tap(worldPoint("BackButton"));
    tap(worldPoint("BackButton"));
    ASSERT_TRUE(reachScene("Interface_Capitol", 120));
    // One load message for two taps shows that the second tap did not start another navigation.
    EXPECT_EQ(engine->count("Loading:Interface_Capitol"), 1);
    EXPECT_EQ(engine->count("Could not load level"), 0);
    EXPECT_EQ(list.currentIndex, 0);
}

TEST_F(VideoNavigationTest, BackWithoutThePlayListOpensThePreviousScene) {
    scene("Before", R"({"objects":[]})");
    // The second argument is the scene opened after the video, the third is the scene that Back
    // opens.
    MovieConfig::Create("cap1part1.mp4", "Interface", "Before", true, true, false, false, false);
    openPlayer();
    ASSERT_TRUE(playingMovie("cap1part1.mp4"));
    tap(worldPoint("BackButton"));
    EXPECT_TRUE(reachScene("Before", 120));
}

// After a game's outro the child chooses: the video's end alone goes nowhere.
class VideoOutroTest : public VideoNavigationTest {
protected:
    ActionList& outroAfterTheGame() {
        ActionList& list = lessonsThenGame();
        // Puts the list on the game, as if it had just been played, because Restart and Continue
        // work from the current index.
        list.currentIndex = 2;
        // The previous scene is left empty, so Restart has to fall back on the play list.
        MovieConfig::Create("c1o1b.mp4", "Interface_Capitol", "", true, true, false, true, true);
        openPlayer();
        EXPECT_TRUE(playingMovie("c1o1b.mp4"));
        runUntil([&] { return engine->logged("Video finished: c1o1b.mp4"); }, 120);
        // Leaves time for a scene change after the video's end, so that the next check would
        // notice one.
        engine->frames(30);
        EXPECT_EQ(active(), "VideoPlayer");
        EXPECT_TRUE(shown("Canvas/Restart"));
        EXPECT_TRUE(shown("Canvas/Continue"));
        EXPECT_FALSE(shown("BackButton"));
        EXPECT_FALSE(shown("SkipButton"));
        return list;
    }
};

TEST_F(VideoOutroTest, RestartReplaysTheStepBeforeTheGame) {
    ActionList& list = outroAfterTheGame();
    tap(elementPoint("Canvas/Restart"));
    tap(elementPoint("Canvas/Restart"));
    // The index goes from 2 to 1; a second tap that also counted would have taken it to 0.
    EXPECT_EQ(list.currentIndex, 1);
    EXPECT_TRUE(playingMovie("cap1part2.mp4", 30));
}

TEST_F(VideoOutroTest, ContinueMovesOnToTheEndOfTheChapter) {
    ActionList& list = outroAfterTheGame();
    tap(elementPoint("Canvas/Continue"));
    EXPECT_TRUE(reachScene("Interface", 120)) << "the chapter is finished";
    // The game was the last entry, so the index stays at 2 and the chapter is left for the
    // Interface scene.
    EXPECT_EQ(list.currentIndex, 2);
}

TEST_F(VideoOutroTest, RestartWithAPreviousSceneOpensIt) {
    lessonsThenGame();
    // Same video as in the outro helper, but with a previous scene named: Restart opens it instead
    // of stepping back in the list.
    MovieConfig::Create("c1o1b.mp4", "Interface_Capitol", "cap1game1", true, true, false, true, true);
    openPlayer();
    ASSERT_TRUE(playingMovie("c1o1b.mp4"));
    tap(elementPoint("Canvas/Restart"));
    EXPECT_TRUE(reachScene("cap1game1", 120));
}

TEST_F(VideoNavigationTest, AVideoEndingUnderTheLoadingScreenStillLeaves) {
    // Without a monitor wait the fade-out outlasts a very short video: its end must not be lost.
    request("cap1part1.mp4");
    openPlayer();
    player()->mediaPlayer();
    ASSERT_TRUE(runUntil([&] { return playing(); }, 60));
    // Jumps to 0.05 s before the end so that the video finishes while the loading screen is still
    // up; the next line confirms that it is.
    player()->mediaPlayer()->seek(player()->mediaPlayer()->duration() - 0.05);
    ASSERT_TRUE(Navigator::getInstance().isLoading());
    ASSERT_TRUE(runUntil([&] { return engine->logged("Video finished: cap1part1.mp4"); }, 30));
    EXPECT_TRUE(Navigator::getInstance().isLoading()) << "the video ended while the loading screen faded";
    EXPECT_TRUE(reachScene("Interface", 180));
}

TEST_F(VideoNavigationTest, WithoutTheLoadingScreenTheNextSceneLoadsDirectly) {
    // Differs from the other set-ups in the fifth argument, which is false here and turns the
    // loading screen off.
    MovieConfig::Create("cap1part1.mp4", "Interface_Capitol", "Interface", true, false, false, false, false);
    openPlayer();
    ASSERT_TRUE(runUntil([&] { return engine->logged("Video finished: cap1part1.mp4"); }, 240));
    // The limit is 30 instead of the usual 120 or more, as there is no fade to wait for.
    EXPECT_TRUE(reachScene("Interface_Capitol", 30));
    EXPECT_TRUE(engine->logged("Loading Interface_Capitol {\"targetMovie\":\"cap1part1.mp4\""));
}

}  // namespace
}  // namespace kibo::test
