/*
 * Drives a three-clip playlist frame by frame and checks which clip is current, which are audible
 * and on which frame its events arrive. The fixture builds the playlist and subscribes to its two
 * events before a test body runs, and each event becomes a line of text stamped with a frame
 * counter. Tests compare the whole list, so a missing, repeated or late event shows up as a
 * difference. Time must pass through run(), because stepping the engine directly would leave the
 * counter behind.
 */
#include "tests/framework/Sound/SoundFixture.h"

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "framework/Sound/SoundManagerEventProccessor.h"
#include "framework/Sound/SoundPlaylist.h"

namespace KiboUtils::Sound::test {
namespace {

struct PlaylistTest : SoundFixture {
    // Clips of 0.5 s, 1 s and 0.25 s: 30, 60 and 15 frames.
    std::vector<std::shared_ptr<SoundClip>> clips{sound("unu", 0.5, "VOICE"), sound("doi", 1.0, "VOICE"),
                                                  sound("trei", 0.25, "VOICE")};
    // Must stay below clips: members are initialized in declaration order and createPlaylist reads
    // them.
    std::shared_ptr<SoundPlaylist> playlist = manager()->createPlaylist(clips);
    std::vector<std::string> events;  // "jump <index> @<frame>", "complete @<frame>"
    int frame = 0;

    PlaylistTest() {
        playlist->PlaylistJump.subscribe([this](SoundPlaylist& p) {
            events.push_back("jump " + std::to_string(p.currentSoundIndex()) + " @" + std::to_string(frame));
        });
        playlist->PlaylistComplete.subscribe([this](SoundPlaylist& p) {
            EXPECT_FALSE(p.isPlaying());
            events.push_back("complete @" + std::to_string(frame));
        });
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so an event raised within a step carries that step's
            // number, and one raised between steps carries the number of the last step run.
            ++frame;
            t.frames(1);
        }
    }
    std::vector<std::string> playing() {
        std::vector<std::string> names;
        for (const auto& s : manager()->getAudibleSounds()) names.push_back(s->Name());
        return names;
    }
};

TEST_F(PlaylistTest, PlaysEachClipWhenThePreviousCompletes) {
    EXPECT_FALSE(playlist->isPlaying());
    EXPECT_DOUBLE_EQ(playlist->totalLength(), 1.75);
    playlist->Play();
    EXPECT_TRUE(playlist->isPlaying());
    EXPECT_EQ(playing(), (std::vector<std::string>{"unu"}));
    run(200);
    // Each event falls on a running sum of clip lengths: 30, then 30 + 60 = 90, then 90 + 15 =
    // 105. The remaining 95 frames must add nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"jump 1 @30", "jump 2 @90", "complete @105"}));
    EXPECT_FALSE(playlist->isPlaying());
    EXPECT_DOUBLE_EQ(playlist->totalLength(), 1.75);
    // A finished playlist starts again from the first clip.
    playlist->Play();
    EXPECT_EQ(playlist->currentSoundIndex(), 0);
    EXPECT_TRUE(playlist->isPlaying());
}

TEST_F(PlaylistTest, StopAndGotoJumpsOnceAndRefusesIndicesOutsideTheSequence) {
    playlist->Play();
    run(10);
    auto first = playlist->currentSound();
    playlist->stopAndGoto(1);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(playing(), (std::vector<std::string>{"doi"}));
    // The jump is raised inside the call, before another frame runs, hence the stamp 10. Stopping
    // the first clip must not add a jump of its own.
    EXPECT_EQ(events, (std::vector<std::string>{"jump 1 @10"}));
    for (int bad : {3, -1}) {
        try {
            playlist->stopAndGoto(bad);
            FAIL() << "index " << bad << " was accepted";
        } catch (const kibo::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(std::string(e.what()), "Index " + std::to_string(bad) + " is out of range. Max index is: 2");
        }
    }
    EXPECT_EQ(playlist->currentSoundIndex(), 1);
    EXPECT_TRUE(playlist->isPlaying());
    run(200);
    // The second clip started at frame 10, so it ends at 10 + 60 = 70 and the last at 70 + 15 =
    // 85. A refused index that disturbed the running clip would shift these.
    EXPECT_EQ(events, (std::vector<std::string>{"jump 1 @10", "jump 2 @70", "complete @85"}));
}

TEST_F(PlaylistTest, AStoppedPlaylistRaisesNothingMore) {
    playlist->Play();
    run(10);
    playlist->Stop();
    EXPECT_FALSE(playlist->isPlaying());
    EXPECT_TRUE(playing().empty());
    // Outlasts all three clips together (105 frames), so a leftover completion would surface here.
    run(200);
    EXPECT_TRUE(events.empty());
}

TEST_F(PlaylistTest, PausingWithoutTheClipLetsItFinishAndStaysOnIt) {
    playlist->Play();
    run(10);
    playlist->PausePlaylist(false);
    run(100);  // the clip completed while paused
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(playlist->currentSoundIndex(), 0);
    playlist->UnPausePlayList(false);
    run(100);
    EXPECT_TRUE(events.empty());  // nothing completes any more
    playlist->UnPausePlayList(true);  // plays the clip again; its end advances
    run(30);
    // 10 + 100 + 100 = 210 frames have run, and the clip replays its full 30, not the 20 it had
    // left at the pause.
    EXPECT_EQ(events, (std::vector<std::string>{"jump 1 @240"}));
}

TEST_F(PlaylistTest, PausingTheClipResumesWhereItWas) {
    playlist->Play();
    run(10);
    playlist->PausePlaylist(true);
    EXPECT_FALSE(playlist->currentSound()->isPlaying());
    // A paused clip still counts as audible although isPlaying() is false for it.
    EXPECT_EQ(playing(), (std::vector<std::string>{"unu"}));
    run(100);
    playlist->UnPausePlayList(true);
    run(100);
    // The clip had played 10 of its 30 frames; resumed after frame 110, the other 20 end at 130,
    // then come 130 + 60 and 190 + 15.
    EXPECT_EQ(events, (std::vector<std::string>{"jump 1 @130", "jump 2 @190", "complete @205"}));
}

TEST_F(PlaylistTest, EmptyOrRefusedPlaylistsFailWithoutEvents) {
    auto empty = manager()->createPlaylist(std::vector<std::shared_ptr<SoundClip>>{});
    EXPECT_THROW(empty->Play(), kibo::InvalidOperationError);
    EXPECT_FALSE(empty->isPlaying());
    SoundManager::reset();  // the clips now belong to no managed layer
    EXPECT_THROW(playlist->Play(), kibo::InvalidOperationError);
    EXPECT_FALSE(playlist->isPlaying());
    run(100);
    EXPECT_TRUE(events.empty());
}

TEST_F(PlaylistTest, ListsAreCopiedArraysAreShared) {
    auto target = kibo::SceneObject::create("SPEAKER");
    auto array = std::make_shared<std::vector<std::shared_ptr<SoundClip>>>(clips);
    auto shared = manager()->createPlaylist(array, target);
    auto copied = manager()->createPlaylist(clips, target);
    EXPECT_NE(target->getComponent<SoundManagerEventProccessor>(), nullptr);
    // Both sources lose their last clip of 0.25 s, but only the playlist holding the shared array
    // gets shorter: 1.5 against 1.75.
    array->pop_back();
    clips.pop_back();
    EXPECT_DOUBLE_EQ(shared->totalLength(), 1.5);
    EXPECT_DOUBLE_EQ(copied->totalLength(), 1.75);
    shared->Play();
    EXPECT_EQ(shared->currentSound()->targetSceneObject(), target.get());
    EXPECT_EQ(playlist->isPlaying(), false);
    EXPECT_EQ(manager()->createPlaylist(array)->isPlaying(), false);
}

}  // namespace
}  // namespace KiboUtils::Sound::test
