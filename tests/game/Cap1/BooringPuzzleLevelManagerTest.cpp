/*
 * Plays the two-level counting game from start to verdict and checks the content checker and the
 * handling of an empty level list. The fixture builds the scene; the tests answer questions by
 * calling the level directly, advance time in fixed frames, then read the manager's counters and
 * the console. Progress depends on time as well as clicks, because the manager waits for the
 * success effect between levels, so each step has to run enough frames first.
 */
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundLayer.h"
#include "game/Interface/StarCounter.h"
#include "tests/game/Cap1/PuzzleFixture.h"

using KiboUtils::Sound::SoundManager;

namespace cap1::test {
namespace {

// One run of the whole game: how many wrong clicks to spend, and the stars expected for them.
struct GameCase {
    int wrongClicks;
    int stars;
};

class PuzzleGame : public PuzzleFixture, public ::testing::WithParamInterface<GameCase> {};

TEST_P(PuzzleGame, EasyThenHardLevelEachAfterTheEffectThenTheVerdict) {
    // A value no verdict gives, so a star count left by an earlier run cannot pass for this one's.
    StarCounter::starCount = -1;
    BooringPuzzleLevelManager* manager = game(1.0f);
    t.frames(2);
    EXPECT_TRUE(t.logged("Show level(0)!"));
    EXPECT_EQ(manager->levelsShown, 1);
    EXPECT_TRUE(easy->sceneObject().activeSelf());
    EXPECT_FALSE(hard->sceneObject().activeSelf());
    auto background = SoundManager::getInstance()->getLayerByName(SoundManager::BACKGROUND);
    EXPECT_FLOAT_EQ(manager->sManager->getLayerByName(SoundManager::BACKGROUND)->Volume(), 0.126f);
    ASSERT_FALSE(manager->sManager->getAudibleSoundByName("bg").empty());
    EXPECT_TRUE(manager->sManager->getAudibleSoundByName("bg")[0]->loop());

    int wrong = GetParam().wrongClicks;
    for (BooringPuzzleLevel* l : {easy, hard}) {
        for (int q = 0; q < 9; ++q) {
            ASSERT_TRUE(waitOpen(*l));
            // Spends at most two wrong clicks a question, one on each wrong frame, since a
            // repeated frame would not count. Ten wrong clicks are used up in the first five easy
            // questions.
            for (int w = 0; w < 2 && wrong > 0; ++w, --wrong) click(*l, wrongFrame(*l, w));
            click(*l, l->askedFrame.get());
        }
        // The next level waits for the effect to finish.
        EXPECT_TRUE(effect->isAlive());
        // The effect lasts 1.0 s: at 0.9 s nothing may have moved on, at 1.2 s it must have.
        t.seconds(0.9);
        EXPECT_EQ(l == easy ? hard->sceneObject().activeSelf() : t.logged("end game!"), false);
        t.seconds(0.3);
    }
    EXPECT_FALSE(easy->sceneObject().activeSelf());
    EXPECT_EQ(manager->levelsShown, 2);
    EXPECT_EQ(manager->badClicks, GetParam().wrongClicks);
    // 36 is 2 levels of 9 questions with 2 wrong frames each.
    EXPECT_TRUE(t.logged("Had 36 possibilities to go wrong, went wrong: " + std::to_string(GetParam().wrongClicks) + " times"));
    EXPECT_TRUE(t.logged("end game!"));
    EXPECT_EQ(t.count("end game!"), 1);
    EXPECT_EQ(StarCounter::starCount, GetParam().stars);
}

// 9 and 10 sit on either side of the limit between three stars and two.
INSTANTIATE_TEST_SUITE_P(Verdicts, PuzzleGame, ::testing::Values(GameCase{0, 3}, GameCase{9, 3}, GameCase{10, 2}),
                         [](const auto& info) { return std::to_string(info.param.wrongClicks) + "WrongClicks"; });

using PuzzleContent = PuzzleFixture;

std::string joined(const std::vector<std::string>& problems) {
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    return all;
}

// The untouched game must report nothing first; otherwise a later match could come from the
// fixture itself.
TEST_F(PuzzleContent, TheCheckerHearsOfShortArraysAndMissingClips) {
    BooringPuzzleLevelManager* manager = game();
    std::vector<std::string> problems;
    for (const kibo::Component* c : std::initializer_list<const kibo::Component*>{manager, easy, hard}) c->checkContent(problems);
    for (const auto& f : easy->frames) f->checkContent(problems);
    EXPECT_TRUE(problems.empty()) << joined(problems);

    struct Fault {
        const char* what;
        std::function<void()> make;
        std::string problem;
    };
    // Order matters, as the faults are never undone: frames[0] and frames[1] are damaged before
    // the third frame is removed, and both remain afterwards. The last easy clip is "10_floare"
    // because the fixture adds them in counting order.
    const std::vector<Fault> faults = {
        {"nine flowers", [&] { easy->frames[1]->flowers.pop_back(); }, "field \"flowers\": has 9 elements, the game needs 10"},
        {"six balloon variants", [&] { hard->frames[0]->baloons[3]->children.pop_back(); },
         "field \"baloons\": element 3 has 6 variants, the game needs 7"},
        {"no highlight", [&] { easy->frames[0]->backgroundSprites.pop_back(); }, "field \"backgroundSprites\": has 1 objects"},
        {"two frames", [&] { easy->frames.pop_back(); }, "field \"frames\": has 2 frames, the game needs exactly 3"},
        {"a missing number", [&] { std::erase_if(hard->allS, [](const auto& c) { return c->name() == "7"; }); },
         "field \"allS\": the voice clip \"7\" that a question asks for is not among the level's clips"},
        {"a missing colour", [&] { std::erase_if(hard->allS, [](const auto& c) { return c->name() == "1_balon_mov"; }); },
         "the voice clip \"1_balon_mov\""},
        {"a missing flower count", [&] { easy->allS.pop_back(); }, "the voice clip \"10_floare\""},
        {"no hard level", [&] { manager->hardLevels.clear(); }, "field \"hardLevels\": the game needs at least one level"},
        {"an effect that plays at once", [&] { effect->playOnAwake = true; }, "the effect plays on creation"},
        {"no effect", [&] { manager->goodEffect.reset(); }, "field \"goodEffect\": is not set"},
    };
    // Earlier faults keep reporting, so each pass searches for its own message instead of
    // comparing the whole list.
    for (const auto& fault : faults) {
        fault.make();
        problems.clear();
        for (const kibo::Component* c : std::initializer_list<const kibo::Component*>{manager, easy, hard}) c->checkContent(problems);
        for (auto* l : {easy, hard})
            for (const auto& f : l->frames) f->checkContent(problems);
        EXPECT_NE(joined(problems).find(fault.problem), std::string::npos) << fault.what << ":\n" << joined(problems);
    }
}

TEST_F(PuzzleContent, AnEmptyLevelListIsSkippedWithAnError) {
    BooringPuzzleLevelManager* manager = game();
    manager->easyLevels.clear();
    t.frames(2);
    EXPECT_TRUE(t.logged("There is no easy level to show!"));
    // The skipped easy step counts too, so the hard level brings this to 2.
    EXPECT_EQ(manager->levelsShown, 2);
    EXPECT_TRUE(hard->sceneObject().activeSelf());
}

}  // namespace
}  // namespace cap1::test
