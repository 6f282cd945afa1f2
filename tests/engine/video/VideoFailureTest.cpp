// Bad input and closing: errors come as events with their code, nothing hangs, nothing crashes.

#include "tests/engine/video/VideoTestSupport.h"

#include "engine/core/SceneObject.h"
#include "engine/video/VideoPlayer.h"

namespace kibo::test {
namespace {

using Failures = VideoTest;

TEST_F(Failures, BadFilesRaiseTheErrorWithItsCode) {
    TempDir dir;
    writeFile(dir.path() / "empty.mp4", "");
    writeFile(dir.path() / "text.mp4", "this is not a video, only some words in a file");
    struct Case {
        std::string path;
        VideoError error;
    };
    // The missing name is relative and is looked up in the fixture folder, while the other paths
    // are absolute. damagedCopy(…, 24, 100) overwrites bytes 24 to 123, and a count of 0 cuts the
    // file at the offset, so cut.mp4 keeps 3800 bytes.
    const Case cases[] = {
        {"missing.mp4", VideoError::FileNotFound},
        {(dir.path() / "empty.mp4").string(), VideoError::EmptyFile},
        {(dir.path() / "text.mp4").string(), VideoError::InvalidFormat},
        {damagedCopy(dir, "header.mp4", 24, 100).string(), VideoError::InvalidFormat},
        // Cut before its first whole picture.
        {damagedCopy(dir, "cut.mp4", 3800, 0).string(), VideoError::ReadFailed},
        // Plays what is there, then fails instead of finishing.
        {damagedCopy(dir, "cut-late.mp4", 8000, 0).string(), VideoError::ReadFailed},
        {dir.path().string(), VideoError::FileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        MediaPlayer player;
        EventLog log;
        log.watch(player, engine);
        player.open(c.path);
        // 240 frames are 4 s, longer than the 3 s clip, so the late cut has time to play up to its
        // damage and report it.
        engine.frames(240);
        // Comparing the whole list also catches an error that is raised twice.
        EXPECT_EQ(log.errors, std::vector<VideoError>{c.error});
        EXPECT_EQ(player.lastError(), c.error);
        EXPECT_TRUE(log.finished.empty());
        // A failure closes the player, yet lastError still answers afterwards.
        EXPECT_FALSE(player.isOpen());
        EXPECT_TRUE(engine.logged(std::string("VideoPlayer: cannot play \"") + c.path + "\": " + videoErrorName(c.error)));
    }
}

TEST_F(Failures, ScrambledPicturesEndWithoutHangingOrCrashing) {
    TempDir dir;
    MediaPlayer player;
    EventLog log;
    log.watch(player, engine);
    player.open(damagedCopy(dir, "scrambled.mp4", 5600, 2000).string());
    engine.frames(300);
    // Bytes 5600 to 7599 are overwritten. Either outcome is accepted, but there must be exactly
    // one: a finish or an error, not both and not neither.
    EXPECT_EQ(log.finished.size() + log.errors.size(), 1u);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(Failures, ClosingJoinsTheWorkerWhereverItIs) {
    std::string product = (std::filesystem::path(KIBO_SOURCE_DIR) / "content/raw/intro.mp4").string();
    {
        // Still opening.
        MediaPlayer player;
        // The block ends with no engine frame in between, so the destructor runs right after the
        // open.
        player.open(product);
    }
    {
        // Paused with full queues: the worker waits for room.
        MediaPlayer player;
        player.open(product, false);
        engine.frames(10);
        ASSERT_TRUE(player.isPrepared());
        player.close();
        EXPECT_FALSE(player.isOpen());
        EXPECT_EQ(player.frame(), nullptr);
    }
    {
        // Playing, then reopened, then its object destroyed.
        auto object = SceneObject::create("video");
        auto* video = object->addComponent<VideoPlayer>();
        video->open(product);
        engine.frames(20);
        EXPECT_GT(video->media().frameCount(), 0u);
        // Opening over a playing video replaces it, and red is the first colour of the new clip.
        video->open("segments.mp4");
        engine.frames(2);
        EXPECT_EQ(hueOf(video->media().frame()), Hue::Red);
        SceneObject::destroyNow(object.get());
        // These frames would expose an engine that still updates the destroyed component.
        engine.frames(2);
    }
}

TEST_F(Failures, AHandlerMayCloseThePlayer) {
    MediaPlayer player;
    int finished = 0;
    player.onFirstFrameReady.subscribe([&] { player.close(); });
    player.onFinished.subscribe([&] { ++finished; });
    player.open("segments.mp4");
    // The clip would finish 181 frames after opening, so 200 frames are enough to catch a finish
    // event from a closed player.
    engine.frames(200);
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(finished, 0);

    auto other = std::make_unique<MediaPlayer>();
    // Harder than closing: the handler destroys the player while that player is still raising the
    // event, so nothing after the callback may touch its members.
    other->onReady.subscribe([&] { other.reset(); });
    other->open("segments.mp4");
    engine.frames(2);
    EXPECT_EQ(other, nullptr);
}

}  // namespace
}  // namespace kibo::test
