/*
 * Stores scores for a named profile and reads them back through several keepers. A score is
 * written to encrypted storage as soon as it is set, so a keeper created later for the same
 * profile finds it. One keeper is current at a time: getInstance throws until createInstance has
 * succeeded, and again after CleanUp. Keys are game scene names, and a chapter's list is gathered
 * by reading the numbers in them.
 */
#include "framework/Interface/Scorekeeping/ScoreKeeper.h"

#include "engine/core/Errors.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/framework/Data/DataFixture.h"

using namespace KiboUtils::Interface::Scorekeeping;
using nlohmann::json;

namespace {

class ScoreKeeperTest : public datatest::DataTest {
protected:
    void TearDown() override {
        ScoreKeeper::CleanUp();
        DataTest::TearDown();
    }
    // The document as the storage layers hold it.
    json storedDocument(const std::string& profile = "Ana") {
        // The doubled ending is expected: the document is named Ana_points.sav, as in the
        // preferences, and its file carries one more .sav.
        return json::parse(decrypt(read(data.path() / (profile + "_points.sav.sav"))));
    }
    // Can be called while a keeper exists; the high score test relies on the new setting taking
    // effect.
    ScoreKeeper& keeper(bool highScoreOnly = false) { return ScoreKeeper::createInstance("Ana", highScoreOnly, nullptr); }
};

TEST_F(ScoreKeeperTest, OpeningWritesTheProfileAndScoresAreStoredAtOnce) {
    EXPECT_THROW(
        {
            try {
                ScoreKeeper::getInstance();
            } catch (const kibo::InvalidOperationError& e) {
                EXPECT_STREQ(e.what(), "ScoreKeeper not initalized!");
                // Thrown again so the outer check still sees the exception after its text has been
                // compared.
                throw;
            }
        },
        kibo::InvalidOperationError);
    ScoreKeeper& k = keeper();
    EXPECT_EQ(&ScoreKeeper::getInstance(), &k);
    EXPECT_EQ(storedDocument(), json({{"profile", "Ana"}}));
    EXPECT_TRUE(kibo::PreferenceStore::shared().hasKey("Ana_points.sav"));

    k.setScore("cap3game1", 75);
    k.setScore("cap1game2", 12.5f);
    EXPECT_EQ(k.getScore("cap3game1"), 75.0f);
    EXPECT_EQ(k.getScore("cap9game9"), 0.0f);
    EXPECT_EQ(storedDocument()["cap1game2"], 12.5);

    // A new keeper for the same profile reads what was stored.
    ScoreKeeper::CleanUp();
    EXPECT_THROW(ScoreKeeper::getInstance(), kibo::InvalidOperationError);
    EXPECT_EQ(keeper().getScore("cap3game1"), 75.0f);
}

TEST_F(ScoreKeeperTest, HighScoreOnlyKeepsTheBestScore) {
    struct Case {
        bool highScoreOnly;
        float second, kept;
    };
    // After a first score of 50, a 40 is dropped in high score mode but replaces it otherwise; 60
    // is kept in both.
    for (Case c : {Case{true, 40, 50}, Case{true, 50, 50}, Case{true, 60, 60}, Case{false, 40, 40}, Case{false, 60, 60}}) {
        ScoreKeeper& k = keeper(c.highScoreOnly);
        // All cases share one profile, so the earlier case's score has to go first.
        k.ClearSavedData();
        k.setScore("cap2game1", 50.0f);
        k.setScore("cap2game1", c.second);
        EXPECT_EQ(k.getScore("cap2game1"), c.kept) << c.highScoreOnly << " " << c.second;
        EXPECT_EQ(storedDocument()["cap2game1"], c.kept);
    }
}

TEST_F(ScoreKeeperTest, ScoresOfAChapterGoByGameNumber) {
    ScoreKeeper& k = keeper();
    k.setScore("cap1game1", 10);
    k.setScore("cap1game3", 30);
    // Entry n - 1 holds game n, and game 2 without a score reads as 0.
    EXPECT_EQ(k.getScoresForCap(1, 3), (std::vector<float>{10, 0, 30}));
    EXPECT_EQ(count("Saved scores count and expectedCount do not match!"), 0);

    // cap10game2 starts with "cap1" too and fills entry 1.
    k.setScore("cap10game2", 20);
    EXPECT_EQ(k.getScoresForCap(1, 3), (std::vector<float>{10, 20, 30}));
    // More games stored than expected: the list grows and a warning says so.
    EXPECT_EQ(k.getScoresForCap(1, 2), (std::vector<float>{10, 20, 30}));
    EXPECT_EQ(count("Saved scores count and expectedCount do not match!"), 1);
    EXPECT_EQ(k.getScoresForCap(4, 2), (std::vector<float>{0, 0}));

    // Keys the handler cannot read, or game numbers below 1, are skipped with a warning.
    k.setScore("cap1bonus", 99);
    k.setScore("cap1game0", 99);
    EXPECT_EQ(k.getScoresForCap(1, 3), (std::vector<float>{10, 20, 30}));
    // Five stored keys start with "cap"; the two unreadable ones drop out and games 1, 2 and 3
    // remain.
    EXPECT_EQ(k.getScoresStartingWith("cap", 0).size(), 3u);
}

TEST_F(ScoreKeeperTest, ClearingForgetsEveryStoredScore) {
    ScoreKeeper& k = keeper();
    k.setScore("cap5game1", 100);
    k.ClearSavedData();
    EXPECT_EQ(k.getScore("cap5game1"), 0.0f);
    EXPECT_EQ(storedDocument(), json({{"profile", "Ana"}}));
    ScoreKeeper::CleanUp();
    EXPECT_EQ(keeper().getScore("cap5game1"), 0.0f);  // also gone from every storage layer
}

TEST_F(ScoreKeeperTest, ProfileNamesThatWouldLeaveTheDataFolderAreRefused) {
    for (const char* bad : {"../x", "a/b", "a\\b", "..", "."})
        EXPECT_THROW(ScoreKeeper::createInstance(bad, false, nullptr), kibo::ArgumentError) << bad;
    // A refused name leaves no current keeper behind.
    EXPECT_THROW(ScoreKeeper::getInstance(), kibo::InvalidOperationError);
    EXPECT_EQ(ScoreKeeper::createInstance("Maria Ioana", false, nullptr).profileName, "Maria Ioana");
}

}  // namespace
