/*
 * Checks single counting levels and their frames: which counts and colours are drawn, which voice
 * clips ask for them, when clicks count, and how a level ends. A level starts when its object is
 * activated; it speaks its question, opens for clicks when the voice ends, and a right answer
 * leads to the next question. The tests therefore alternate between waiting for the open question
 * and clicking. Timing checks rely on the fixture's exact clip lengths and its step of 1/60 s.
 */
#include <set>

#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundLayer.h"
#include "tests/game/Cap1/PuzzleFixture.h"

using KiboUtils::Events::MouseEventType;
using KiboUtils::Sound::SoundManager;

namespace cap1::test {
namespace {

// Joins the playing voice clips with commas, so two overlapping clips give "a,b" and fail a
// comparison with one name. Silence gives an empty string.
std::string voicePlaying() {
    std::string names;
    for (const auto& s : SoundManager::getInstance()->getAudibleSoundsByLayer(SoundManager::VOICE))
        if (s->isPlaying()) names += (names.empty() ? "" : ",") + s->Name();
    return names;
}

using EasyLevel = PuzzleFixture;

// 30 pieces keep the level from finishing within the 24 questions. The set collects the frames
// asked in the current block; a failed insert means a repeat, and after three different frames the
// set starts afresh.
TEST_F(EasyLevel, ThreeDifferentCountsAndEveryFrameAskedOnceInEachBlockOfThree) {
    BooringPuzzleLevel* l = level("Easy", 0, 30);
    l->sceneObject().setActive(true);
    std::set<const PuzzleFrame*> block;
    for (int q = 0; q < 24; ++q) {
        ASSERT_TRUE(waitOpen(*l)) << "question " << q;
        std::set<int> counts;
        for (const auto& f : l->frames) {
            counts.insert(f->activeCount());
            EXPECT_GE(f->activeCount(), 1);
            EXPECT_LE(f->activeCount(), 10);
            EXPECT_EQ(f->elementWord(), f->activeCount() ? "floare" : "");
            // Neighbouring flowers must differ in variant.
            for (std::size_t i = 1; i < f->activeElements.size(); ++i)
                EXPECT_NE(f->activeElements[i]->CurrentChildIndex(), f->activeElements[i - 1]->CurrentChildIndex());
        }
        // A set drops duplicates, so size 3 means the three frames all show different counts.
        EXPECT_EQ(counts.size(), 3u) << "question " << q;
        EXPECT_EQ(l->askedCount(), l->askedFrame->activeCount());
        EXPECT_TRUE(block.insert(l->askedFrame.get()).second) << "question " << q << " asks a frame again within its block";
        if (block.size() == 3) block.clear();
        click(*l, l->askedFrame.get());
    }
}

TEST_F(EasyLevel, TheQuestionOpensWhenItsClipEndsAndClicksBeforeAreIgnored) {
    BooringPuzzleLevel* l = level("Easy", 0);
    l->sceneObject().setActive(true);
    t.frames(1);
    const std::string asked = std::to_string(l->askedCount()) + "_floare";
    EXPECT_TRUE(t.logged("asking for: " + asked));
    EXPECT_EQ(voicePlaying(), asked);
    // 0.5 s is 30 frames. One has run already and 28 more make 29, so the clip is still playing;
    // the two frames after the early clicks take it past its end.
    const int questionFrames = static_cast<int>(kVoiceSeconds * 60);
    t.frames(questionFrames - 2);
    click(*l, l->askedFrame.get());
    click(*l, wrongFrame(*l, 0));
    l->soundReplay(l->replayBtn.get(), MouseEventType::CLICK);
    EXPECT_FALSE(l->canClick);
    EXPECT_FALSE(t.logged("good click"));
    EXPECT_FALSE(t.logged("bad click!"));
    t.frames(2);
    EXPECT_TRUE(l->canClick);
    EXPECT_EQ(l->currentPlaying, nullptr);

    // Open now: the replay button speaks the question again; only a click event counts.
    l->soundReplay(l->replayBtn.get(), MouseEventType::DOWN);
    EXPECT_EQ(l->currentPlaying, nullptr);
    l->soundReplay(l->replayBtn.get(), MouseEventType::CLICK);
    ASSERT_NE(l->currentPlaying, nullptr);
    EXPECT_EQ(l->currentPlaying->Name(), asked);
    l->frameClick(l->askedFrame.get(), MouseEventType::DOWN);
    // Neither of the first two pieces may show, since pressing down is not yet an answer.
    EXPECT_EQ(l->puzzlePieces[0]->activeSelf() + l->puzzlePieces[1]->activeSelf(), 0);
}

// Five wrong clicks on two frames: each click is logged, but only the first on each frame plays
// the sound and raises BadClick. The question stays open throughout.
TEST_F(EasyLevel, WrongFramesCountOncePerQuestionAndKeepItOpen) {
    BooringPuzzleLevel* l = level("Easy", 0);
    int bad = 0;
    l->BadClick.subscribe([&] { ++bad; });
    l->sceneObject().setActive(true);
    ASSERT_TRUE(waitOpen(*l));
    PuzzleFrame* first = wrongFrame(*l, 0);
    PuzzleFrame* second = wrongFrame(*l, 1);
    click(*l, first);
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(SoundManager::getInstance()->getAudibleSoundByName("bad").size(), 1u);
    // Clears the first "bad" sound, so that the count after the next click shows whether a new one
    // was started.
    SoundManager::getInstance()->StopAll();
    click(*l, first);  // the same wrong frame again: no sound, no count
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(SoundManager::getInstance()->getAudibleSoundByName("bad").size(), 0u);
    click(*l, second);
    EXPECT_EQ(SoundManager::getInstance()->getAudibleSoundByName("bad").size(), 1u);
    click(*l, second);
    click(*l, first);
    EXPECT_EQ(bad, 2);
    EXPECT_EQ(t.count("bad click!"), 5);
    EXPECT_TRUE(l->canClick);

    click(*l, l->askedFrame.get());  // a new question forgets the wrong frames
    ASSERT_TRUE(waitOpen(*l));
    click(*l, wrongFrame(*l, 0));
    EXPECT_EQ(bad, 3);
}

// One piece appears per right answer, so before question q, counted from 0, exactly q pieces show.
// The ninth answer uses up the pieces and must raise LevelDone once.
TEST_F(EasyLevel, NinePiecesNineQuestionsThenNothingAnswersAnyMore) {
    BooringPuzzleLevel* l = level("Easy", 0);
    int done = 0;
    l->LevelDone.subscribe([&] { ++done; });
    l->sceneObject().setActive(true);
    for (int q = 0; q < 9; ++q) {
        ASSERT_TRUE(waitOpen(*l));
        int shown = 0;
        for (const auto& p : l->puzzlePieces) shown += p->activeSelf();
        EXPECT_EQ(shown, q);
        EXPECT_EQ(done, 0);
        tap(at(*l->askedFrame));  // through the pointer, as a child does
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(t.count("asking for: "), 9);
    EXPECT_TRUE(t.logged("level complete"));
    EXPECT_FALSE(l->puzzleFrame->activeSelf());
    EXPECT_EQ(SoundManager::getInstance()->getAudibleSoundByName("done").size(), 1u);
    for (const auto& p : l->puzzlePieces) EXPECT_TRUE(p->activeSelf());

    // The frames are hidden and unsubscribed; shown again, a tap still does nothing. Nor does replay.
    l->puzzleFrame->setActive(true);
    // Showing the holder again puts the frames back under the pointer, so the taps below test the
    // level's state and not just hidden objects.
    t.frames(1);
    for (const auto& f : l->frames) tap(at(*f));
    // The replay button stands here.
    tap({0, -4});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(t.count("bad click!"), 0);
    // Eight, not nine: the last right answer is logged as "level complete" instead.
    EXPECT_EQ(t.count("good click"), 8);
    EXPECT_EQ(l->currentPlaying, nullptr);
}

// With no clip there is no end of a clip to wait for. The question must open within two frames, or
// the level would hang.
TEST_F(EasyLevel, AMissingVoiceClipStillOpensTheQuestion) {
    BooringPuzzleLevel* l = level("Easy", 0);
    l->allS.clear();
    l->sceneObject().setActive(true);
    t.frames(2);
    EXPECT_TRUE(l->canClick);
    EXPECT_TRUE(t.logged("Voice clip \"" + std::to_string(l->askedCount()) + "_floare\" not found!"));
}

using HardLevel = PuzzleFixture;

// The two wrong frames each share one property with the asked one, so neither colour nor count
// alone gives the answer. If 10 "rosu" is asked, one frame shows 9 "rosu" and the other 10 in
// another colour. 120 draws give both ends of the range a chance to occur, and 200 pieces keep the
// level running.
TEST_F(HardLevel, AskedFrameSharesColourWithOneFrameAndCountWithTheOther) {
    BooringPuzzleLevel* l = level("Hard", 1, 200);
    l->sceneObject().setActive(true);
    std::set<int> asked;
    for (int q = 0; q < 120; ++q) {
        ASSERT_TRUE(waitOpen(*l)) << "question " << q;
        const PuzzleFrame& a = *l->askedFrame;
        // Takes the wrong frame that has the asked colour. If neither has it, this falls back to
        // the second one and the colour check below fails.
        const PuzzleFrame& sameColour = *(wrongFrame(*l, 0)->colourWord() == a.colourWord() ? wrongFrame(*l, 0) : wrongFrame(*l, 1));
        const PuzzleFrame& sameCount = *(&sameColour == wrongFrame(*l, 0) ? wrongFrame(*l, 1) : wrongFrame(*l, 0));
        EXPECT_EQ(sameColour.colourWord(), a.colourWord());
        // The near miss is one more or one less. At the ends only one side is left: 1 goes with 2,
        // and 10 with 9.
        EXPECT_EQ(std::abs(sameColour.activeCount() - a.activeCount()), 1);
        if (a.activeCount() == 1) {
            EXPECT_EQ(sameColour.activeCount(), 2);
        }
        if (a.activeCount() == 10) {
            EXPECT_EQ(sameColour.activeCount(), 9);
        }
        EXPECT_EQ(sameCount.activeCount(), a.activeCount());
        EXPECT_NE(sameCount.colourWord(), a.colourWord());
        // "alb" is among the balloon variants but must not be asked, and the fixture makes no
        // voice clip for it.
        EXPECT_NE(a.colourWord(), "alb");
        EXPECT_NE(sameCount.colourWord(), "alb");
        EXPECT_EQ(a.elementWord(), "balon");
        // Every balloon of a frame shows the same colour variant.
        for (const auto& e : a.activeElements) EXPECT_EQ(e->CurrentChildIndex(), a.activeElements[0]->CurrentChildIndex());
        asked.insert(a.activeCount());
        click(*l, l->askedFrame.get());
    }
    EXPECT_TRUE(asked.count(1) && asked.count(10)) << "the ends of the range were never drawn";
}

// Loops until both kinds of question have come up, at most 60 times. One balloon is a single clip,
// such as "1_balon_mov"; more are two clips in a row, such as "4" then "mov_balon".
TEST_F(HardLevel, OneIsOneClipMoreIsANumberThenTheColouredElementAndReplayRepeatsIt) {
    BooringPuzzleLevel* l = level("Hard", 1, 200);
    l->sceneObject().setActive(true);
    bool sawOne = false, sawMore = false;
    for (int q = 0; q < 60 && !(sawOne && sawMore); ++q) {
        t.frames(1);
        const int n = l->askedCount();
        const std::string colour = l->askedColour();
        if (n == 1) {
            sawOne = true;
            EXPECT_EQ(voicePlaying(), "1_balon_" + colour);
            t.frames(static_cast<int>(kVoiceSeconds * 60) - 2);
            EXPECT_FALSE(l->canClick);
            t.frames(2);
            EXPECT_TRUE(l->canClick);
            l->soundReplay(l->replayBtn.get(), MouseEventType::CLICK);
            ASSERT_NE(l->currentPlaying, nullptr);
            EXPECT_EQ(l->currentPlaying->Name(), "1_balon_" + colour);
        } else {
            sawMore = true;
            EXPECT_TRUE(t.logged("asking for: " + std::to_string(n) + ", " + colour + "_balon"));
            EXPECT_EQ(voicePlaying(), std::to_string(n));
            ASSERT_EQ(l->curSounds.Count(), 2);
            EXPECT_EQ(l->curSounds.getList()[1]->Name(), colour + "_balon");
            // The number lasts 15 frames. With the frame run above this makes 17, so the second
            // clip must have taken over while the question is still closed.
            t.frames(static_cast<int>(kNumberSeconds * 60) + 1);
            EXPECT_EQ(voicePlaying(), colour + "_balon");
            EXPECT_FALSE(l->canClick);
            ASSERT_TRUE(waitOpen(*l, kVoiceSeconds + 0.05));
            // Replay must start a playlist other than the finished one, again from the number.
            auto before = l->currentPlaylist;
            l->soundReplay(l->replayBtn.get(), MouseEventType::CLICK);
            EXPECT_NE(l->currentPlaylist, before);
            EXPECT_TRUE(l->currentPlaylist->isPlaying());
            EXPECT_EQ(voicePlaying(), std::to_string(n));
        }
        t.seconds(kVoiceSeconds + kNumberSeconds + 0.05);  // the repeated question ends before the answer
        ASSERT_TRUE(waitOpen(*l));
        click(*l, l->askedFrame.get());
    }
    EXPECT_TRUE(sawOne && sawMore);
}

using Frame = PuzzleFixture;

TEST_F(Frame, ShowElementsEdgesAndHighlight) {
    kibo::SceneObject* holder = child(nullptr, "Holder");
    PuzzleFrame* f = frame(holder, 1, 10, 4);
    t.frames(1);
    f->showElements(1, 3, 1, 6);
    EXPECT_EQ(f->activeCount(), 3);
    EXPECT_EQ(f->colourWord(), "portocaliu");
    // Variant 6, counted from 0, is the last of the seven balloon colours, "portocaliu".
    EXPECT_EQ(f->activeElements[2]->CurrentChildIndex(), 6u);
    // Zero must also hide the three balloons shown just before; a negative count acts the same.
    f->showElements(0, 0, 0, 0);
    EXPECT_EQ(f->activeCount(), 0);
    for (const auto& e : f->flowers) EXPECT_FALSE(e->sceneObject().activeSelf());
    for (const auto& e : f->baloons) EXPECT_FALSE(e->sceneObject().activeSelf());
    f->showElements(0, -2, 0, 0);
    EXPECT_EQ(f->activeCount(), 0);
    f->showElements(1, 7, 1, 2);  // four balloons only: all four, with a warning
    EXPECT_EQ(f->activeCount(), 4);
    EXPECT_TRUE(t.logged("cannot show 7"));

    f->setHighlight(1);
    EXPECT_FALSE(f->backgroundSprites[0]->activeSelf());
    EXPECT_TRUE(f->backgroundSprites[1]->activeSelf());
    // There are only backgrounds 0 and 1, so 2 lies past the end and must bring back the first.
    f->setHighlight(2);
    EXPECT_TRUE(f->backgroundSprites[0]->activeSelf());
    EXPECT_FALSE(f->backgroundSprites[1]->activeSelf());
}

}  // namespace
}  // namespace cap1::test
