/*
 * Covers the way from single answers to a shown score and the outro. A game registers a question,
 * then its answers; the first answer decides whether the question counts as good, and ending the
 * game turns the share of good questions into a rounded percentage. StarsScoreHelper keeps that
 * percentage and maps it to a display score when asked. The star counter, which works from wrong
 * clicks, and the scene name parser are tested on their own. Several results are static, so tests
 * set them to known values first.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Interface/Scorekeeping/DefaultSceneNameHandler.h"
#include "framework/Interface/Scorekeeping/DefaultStarsScoreGeter.h"
#include "framework/Interface/Scorekeeping/GenericMainGameScript.h"
#include "framework/Interface/Scorekeeping/StarsMainGameScript.h"
#include "framework/Interface/Scorekeeping/StarsScoreHelper.h"
#include "game/Interface/StarCounter.h"
#include "tests/support/TestEngine.h"

using namespace KiboUtils::Interface::Scorekeeping;
using KiboUtils::Interface::Navigation::Navigator;

namespace {

class QuizGame : public StarsMainGameScript<int> {};
class PickGame : public GenericMainGameScript<std::string> {};

TEST(StarCounterVerdictTest, PercentOfRightClicksGivesTheStars) {
    struct Case {
        int total, wrong, before, stars;
    };
    // The share is (total - wrong) / total: 36 with 9 wrong is 27/36, or 75 %. The rows put 75 at
    // three stars, 50 at two, 25 at one and 23.5 at none. Except in the row that must not change,
    // the starting value differs from the expected one, so a call that did nothing would fail.
    const Case cases[] = {
        {36, 9, 0, 3},   // 75 %, the lower bound is inclusive
        {36, 10, 3, 2},  // 72.2 %
        {9, 9, 3, 0},    {6, 0, 0, 3},  {20, 10, 0, 2},  // 50 %
        {20, 15, 0, 1},  // 25 %
        {17, 13, 3, 0},  // 23.5 %
        {0, 0, 1, 1},    // not a number: the verdict stays
        {0, 1, 3, 0},    // minus infinity
        {6, 12, 3, 0},   // more wrong clicks than the total
    };
    kibo::test::TestEngine t;
    for (const Case& c : cases) {
        StarCounter::starCount = c.before;
        StarCounter::setAnswers(c.total, c.wrong);
        EXPECT_EQ(StarCounter::starCount, c.stars) << c.total << "/" << c.wrong;
    }
    // The percentage is printed with up to seven significant digits and no trailing zeros: 26/36
    // gives 72.22222, 27/36 just 75.
    EXPECT_TRUE(t.logged("Had 36 possibilities to go wrong, went wrong: 10 times, witch means 72.22222% was correct!"));
    EXPECT_TRUE(t.logged("Had 36 possibilities to go wrong, went wrong: 9 times, witch means 75% was correct!"));
    StarCounter::starCount = 3;
}

TEST(StarsScoreHelperTest, DefaultBandsAndAReplaceableMapping) {
    struct Case {
        int in, out;
    };
    // Both edges of each band are tested: up to 16 gives 0, 17 to 49 gives 50, 50 to 82 gives 75,
    // and 83 or more gives 100.
    for (Case c : {Case{-5, 0}, Case{16, 0}, Case{17, 50}, Case{49, 50}, Case{50, 75}, Case{82, 75}, Case{83, 100}, Case{100, 100}})
        EXPECT_EQ(DefaultStarsScoreGeter().GetScore(c.in), c.out) << c.in;

    struct Doubler : IStarsScoreGeter {
        int GetScore(int s) override { return 2 * s; }
    };
    StarsScoreHelper::LastScore = 30;
    EXPECT_EQ(StarsScoreHelper::GetScore(), 50);
    StarsScoreHelper::iGeter(std::make_shared<Doubler>());
    // LastScore is still 30. The mapping is applied on reading, so swapping it changes the result
    // without a new game.
    EXPECT_EQ(StarsScoreHelper::GetScore(), 60);
    StarsScoreHelper::ResetScoreGeter();
    EXPECT_EQ(StarsScoreHelper::GetScore(), 50);
    EXPECT_NE(dynamic_cast<DefaultStarsScoreGeter*>(&StarsScoreHelper::iGeter()), nullptr);
}

TEST(SceneNameHandlerTest, ConstructsAndParsesGameSceneNames) {
    DefaultSceneNameHandler h;
    EXPECT_EQ(h.contruct(2, 5), "cap2game5");
    EXPECT_EQ(h.parse("cap2game5"), (std::array<int, 2>{2, 5}));
    EXPECT_EQ(h.parse("cap3game12"), (std::array<int, 2>{3, 12}));
    EXPECT_EQ(h.parse("cap10game2"), (std::array<int, 2>{10, 2}));
    // The parser throws if a prefix or a number is missing or other text stands in a number's
    // place.
    for (const char* bad : {"profile", "cap3", "game2", "capXgame1", "cap1game", "cap1gamex", ""})
        EXPECT_THROW(h.parse(bad), kibo::FormatError) << bad;
    EXPECT_EQ(MainGameScript::gameNumberOf("cap3game1"), 1);
    // More lenient than parse: the extra "cap" text does not hide the 7. Names without a game
    // number give an empty result here, not an exception.
    EXPECT_EQ(MainGameScript::gameNumberOf("capcap2gamecap7"), 7);
    EXPECT_FALSE(MainGameScript::gameNumberOf("Outro"));
    EXPECT_FALSE(MainGameScript::gameNumberOf("cap1game"));
    EXPECT_EQ(MainGameScript::outroMovieName(3, 1, true), "c3o1g.mp4");
    EXPECT_EQ(MainGameScript::outroMovieName(8, 2, false), "c8o2b.mp4");
}

struct StarsGameTest : ::testing::Test {
    StarsGameTest() {
        Navigator::ResetInstance();
        StarsScoreHelper::ResetScoreGeter();
        // No finished game scores -1, so finding it later proves that no score was written.
        StarsScoreHelper::LastScore = -1;
        kibo::test::writeFile(dir.path() / "scenes" / "Outro.json", R"({"objects":[{"name":"Root"}]})");
        kibo::test::writeFile(dir.path() / "scenes" / "cap1game1.json", R"({"objects":[{"name":"Root"}]})");
        t.engine().loadSceneNow("cap1game1");
        game = kibo::SceneObject::create("GAME")->addComponent<QuizGame>();
    }
    ~StarsGameTest() override { Navigator::ResetInstance(); }
    // Plays questions whose answers are given in order: true a good answer, false a bad one (the
    // answer value is its position, so every bad answer is new).
    void play(const std::vector<std::vector<bool>>& questions) {
        for (const auto& answers : questions) {
            game->RegisterQuestion();
            int value = 0;
            for (bool good : answers) game->RegisterAnswer(value++, good);
        }
    }
    std::string active() { return t.engine().activeSceneName(); }

    kibo::test::TempDir dir;
    kibo::test::TestEngine t{dir.path()};
    QuizGame* game = nullptr;
};

TEST_F(StarsGameTest, OnlyAGoodFirstAnswerCountsAndTheScoreRoundsHalvesToEven) {
    struct Case {
        int questions, good, lastScore, shown;
    };
    // 5 of 8 is 62.5 and rounds to 62, while 7 of 8 is 87.5 and rounds to 88: halves go to the
    // even number. The rounding decides the band too: 1 of 6 is 16.7, becomes 17 and shows 50.
    for (Case c : {Case{8, 5, 62, 75}, Case{6, 1, 17, 50}, Case{7, 1, 14, 0}, Case{8, 7, 88, 100}, Case{3, 3, 100, 100}}) {
        QuizGame quiz;
        for (int q = 0; q < c.questions; ++q) {
            quiz.RegisterQuestion();
            // The good first answers come first; the other questions get a bad answer, then the good one.
            if (q < c.good) {
                EXPECT_TRUE(quiz.RegisterAnswer(1, true));
            } else {
                EXPECT_TRUE(quiz.RegisterAnswer(2, false));
                // The good answer comes second, so it is turned down and the question stays
                // uncounted.
                EXPECT_FALSE(quiz.RegisterAnswer(1, true));
            }
        }
        EXPECT_EQ(quiz.goodAnswerCount, c.good);
        EXPECT_EQ(quiz.totalAskedQuestions, c.questions);
        EXPECT_TRUE(detail::finishStarsGame(quiz.totalAskedQuestions, quiz.goodAnswerCount));
        EXPECT_EQ(StarsScoreHelper::LastScore, c.lastScore) << c.good << "/" << c.questions;
        EXPECT_EQ(StarsScoreHelper::GetScore(), c.shown) << c.good << "/" << c.questions;
    }
}

TEST_F(StarsGameTest, DieScoresOnceAndOpensTheOutro) {
    // The second question starts with a bad answer, so three of four count, which is 75.
    play({{true}, {false, true}, {true}, {true}});
    // The argument plays no part in the score; this form only logs a hint and then ends the game
    // like die().
    game->die(1);
    EXPECT_TRUE(t.logged("Use die() without int param isntead!"));
    EXPECT_TRUE(game->gameIsDead);
    EXPECT_EQ(StarsScoreHelper::LastScore, 75);
    EXPECT_TRUE(t.logged("GAME DONE WITH SCORE: 75 out of 100, should load outro screen"));
    t.frames(2);
    EXPECT_EQ(active(), "Outro");
}

TEST_F(StarsGameTest, BadAnswersAreCountedOncePerQuestionOrPerGameWhenKept) {
    game->RegisterQuestion();
    EXPECT_TRUE(game->RegisterAnswer(4, false));
    // For a bad answer the result tells whether it is new: 4 again is not, 5 is.
    EXPECT_FALSE(game->RegisterAnswer(4, false));
    EXPECT_TRUE(game->RegisterAnswer(5, false));
    EXPECT_TRUE(t.logged("Did not register good answer, since one was already registered for this question!"));
    game->RegisterQuestion();
    EXPECT_TRUE(game->RegisterAnswer(4, false));  // a new question forgets the old bad answers

    // Set before the next question is registered, because that is the step that would forget the
    // 4.
    game->keepBadAnswers = true;
    game->RegisterQuestion();
    EXPECT_FALSE(game->RegisterAnswer(4, false));  // the first answer, but already given in this game
    EXPECT_EQ(game->goodAnswerCount, 0);
}

TEST_F(StarsGameTest, MisuseIsReportedAndLeavesTheSceneAlone) {
    EXPECT_FALSE(game->RegisterAnswer(1, true));
    EXPECT_TRUE(t.logged("Call RegisterQuestion first!"));
    // Nothing has been recorded yet, so the query reports misuse and answers false, though no such
    // answer was given.
    EXPECT_FALSE(game->IsUniqueBadAnswer(1));
    EXPECT_TRUE(t.logged("Call RegisterBadAnswer or ResetBadAnswers first!"));

    // Three good answers out of two questions cannot come from play, so the counts are forced. The
    // game is marked dead, but no score is stored and the scene stays.
    game->goodAnswerCount = 3;
    game->totalAskedQuestions = 2;
    game->die();
    EXPECT_TRUE(game->gameIsDead);
    EXPECT_TRUE(t.logged("Something went wrong! Correct answer count cannot be bigger than the number of questions asked!"));
    EXPECT_EQ(StarsScoreHelper::LastScore, -1);
    t.frames(2);
    EXPECT_EQ(active(), "cap1game1");

    // No question at all: a score of 0, not a division by zero.
    QuizGame empty;
    empty.die();
    EXPECT_EQ(StarsScoreHelper::LastScore, 0);
}

TEST(GenericMainGameScriptTest, RemembersDistinctBadAnswers) {
    kibo::test::TestEngine t;
    PickGame game;
    EXPECT_FALSE(game.IsUniqueBadAnswer("mar"));
    EXPECT_TRUE(t.logged("Call RegisterBadAnswer or ResetBadAnswers first!"));
    EXPECT_TRUE(game.RegisterBadAnswer("mar"));
    EXPECT_FALSE(game.RegisterBadAnswer("mar"));
    EXPECT_TRUE(game.RegisterBadAnswer("pară"));
    EXPECT_FALSE(game.IsUniqueBadAnswer("pară"));
    game.ResetBadAnswers();
    // A reset leaves an empty set rather than none, so the query now works. Asking does not record
    // the answer, which is why the set is still empty afterwards.
    EXPECT_TRUE(game.IsUniqueBadAnswer("mar"));
    EXPECT_TRUE(game.badAnswers->empty());
}

}  // namespace
