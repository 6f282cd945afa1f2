/*
 * Plays the results scene after a finished game and measures it frame by frame. A round stores its
 * answers in StarCounter, opens StarsView through the Navigator, then steps the engine while it
 * samples the active scene, the sounds playing and the scale of the stars, until the scene changes
 * to Interface_Capitol. The star count, the Navigator and the SoundManager are static state that
 * outlives a test, so the fixture clears them on both sides of each one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundManager.h"
#include "game/Interface/StarCounter.h"
#include "tests/framework/Sound/SoundFixture.h"

using KiboUtils::Interface::Navigation::Navigator;
using KiboUtils::Sound::SoundManager;

namespace {

// A chapter game that ends at once with a number of wrong clicks out of 36.
struct FinishingGame {
    // The answers go in before the load, so the star count is already set when the results scene
    // opens.
    static void finish(int wrong) {
        StarCounter::setAnswers(36, wrong);
        Navigator::getInstance().LoadLevel("StarsView");
    }
};

class StarsViewTest : public ::testing::Test {
protected:
    // Verdicts of different lengths, so that the one spoken is known by its length too.
    static constexpr double kVerdictSeconds[4] = {1.0, 1.25, 1.5, 0.75};

    // The singletons are dropped first, then clips and scenes are written, and only then is the
    // engine built on the folder. The scene names clips by their path under resources without the
    // extension, so "Stars/star" is resources/Stars/star.wav.
    StarsViewTest() {
        Navigator::ResetInstance();
        SoundManager::reset();
        KiboUtils::Sound::test::writeClipFile(dir.path() / "resources" / "Stars" / "star.wav", 0.25);
        for (int i = 0; i < 4; ++i)
            KiboUtils::Sound::test::writeClipFile(dir.path() / "resources" / "Stars" / ("verdict" + std::to_string(i) + ".wav"), kVerdictSeconds[i]);
        scene("cap2game1", R"({"objects":[{"name":"Root"}]})");
        scene("Interface_Capitol", R"({"objects":[{"name":"Root"}]})");
        scene("StarsView", R"({"objects":[
            {"name":"Star1"},{"name":"Star2"},{"name":"Star3"},
            {"name":"COUNTER","components":[{"type":"StarCounter","stars":["Star1","Star2","Star3"],
             "starSound":"Stars/star",
             "starTextSound":["Stars/verdict0","Stars/verdict1","Stars/verdict2","Stars/verdict3"]}]}]})");
        t = std::make_unique<kibo::test::TestEngine>(dir.path());
        t->engine().loadSceneNow("cap2game1");
    }
    // The engine goes before the singletons its scenes use. starCount is static and would carry
    // the last round's value into later tests, so it is put back to 3.
    ~StarsViewTest() override {
        t.reset();
        SoundManager::reset();
        Navigator::ResetInstance();
        StarCounter::starCount = 3;
    }
    void scene(const std::string& name, const std::string& json) {
        kibo::test::writeFile(dir.path() / "scenes" / (name + ".json"), json);
    }
    std::string active() const { return t->engine().activeSceneName(); }
    kibo::Vec3 scaleOf(const std::string& star) const { return t->engine().findByPath(star)->transform().localScale(); }
    // Gives the names of sounds that are playing now, and an empty list when there is no
    // SoundManager. It asks current() and not getInstance(), so that looking does not create a
    // manager.
    std::vector<std::string> playing() const {
        std::vector<std::string> names;
        if (SoundManager* m = SoundManager::current())
            for (const auto& s : m->getAudibleSounds())
                if (s->isPlaying()) names.push_back(s->Name());
        return names;
    }
    static bool has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    kibo::test::TempDir dir;
    std::unique_ptr<kibo::test::TestEngine> t;
};

TEST_F(StarsViewTest, ShowsTheStarsOfTheLastGameSaysTheVerdictAndReturns) {
    struct Case {
        int wrong, stars;
    };
    // One number of wrong answers for each possible star count: 6, 16, 26 and 36 right out of 36
    // give 0, 1, 2 and 3 stars.
    for (Case c : {Case{30, 0}, Case{20, 1}, Case{10, 2}, Case{0, 3}}) {
        SCOPED_TRACE("stars " + std::to_string(c.stars));
        // The round before ended in Interface_Capitol, so later rounds must go back to the game
        // scene first.
        if (active() != "cap2game1") t->engine().loadSceneNow("cap2game1");
        FinishingGame::finish(c.wrong);
        ASSERT_EQ(StarCounter::starCount, c.stars);
        for (int i = 0; i < 5 && active() != "StarsView"; ++i) t->frames(1);
        ASSERT_EQ(active(), "StarsView");
        const double start = kibo::Time::time();
        const std::string verdict = "verdict" + std::to_string(c.stars);
        const double verdictAt = c.stars * 0.5;
        // The scene stays 1.5 s after the verdict ends: two stars give 1.0 + 1.5 + 1.5 = 4.0 s.
        // Without stars a fixed 3.0 s stands in for the verdict's end, although that clip lasts
        // 1.0 s, which gives 4.5 s.
        const double leaveAt = (c.stars == 0 ? 3.0 : verdictAt + kVerdictSeconds[c.stars]) + 1.5;
        double heardVerdict = -1, left = -1;
        int starsSounded = 0;
        bool starWasPlaying = false;
        // The 10 s bound ends the loop if the scene never changes; left then stays -1 and the
        // return check below fails.
        while (left < 0 && kibo::Time::time() - start < 10) {
            t->frames(1);
            const double now = kibo::Time::time() - start;
            // This must come before the star checks, because scaleOf dereferences the star it
            // looks up and the next scene has none.
            if (active() != "StarsView") {
                left = now;
                break;
            }
            auto names = playing();
            if (heardVerdict < 0 && has(names, verdict)) heardVerdict = now;
            for (int other = 0; other < 4; ++other)
                if (other != c.stars) {
                    EXPECT_FALSE(has(names, "verdict" + std::to_string(other)));
                }
            bool star = has(names, "star");
            // Counts only the change from silent to playing, so a clip heard over many frames
            // counts once. The clip lasts 0.25 s and stars come 0.5 s apart, which leaves a gap
            // between two of them.
            if (star && !starWasPlaying) ++starsSounded;
            starWasPlaying = star;
            // Star i grows from 0 to full size between i * 0.5 s and (i + 1) * 0.5 s.
            for (int i = 0; i < 3; ++i) {
                float x = scaleOf("Star" + std::to_string(i + 1)).x;
                // The 0.02 s margin keeps frames close to a boundary out of the check. While a
                // star is growing its size is not checked at all.
                if (i >= c.stars || now < i * 0.5 - 0.02) {
                    EXPECT_FLOAT_EQ(x, 0.0f) << "star " << i << " at " << now;
                }
                if (i < c.stars && now > (i + 1) * 0.5 + 0.02) {
                    EXPECT_FLOAT_EQ(x, 1.0f) << "star " << i << " at " << now;
                }
            }
        }
        EXPECT_EQ(starsSounded, c.stars);
        // The tolerance is about 0.042 s, since events are only noticed after a whole frame.
        EXPECT_NEAR(heardVerdict, verdictAt, 2.5 / 60) << "verdict";
        EXPECT_NEAR(left, leaveAt, 2.5 / 60) << "return";
        EXPECT_EQ(active(), "Interface_Capitol");
    }
}

TEST_F(StarsViewTest, AResultsSceneWithMissingPiecesStillReturns) {
    // Replaces the complete scene file from the constructor, with one star and no verdicts, before
    // the scene is loaded for the first time.
    scene("StarsView", R"({"objects":[{"name":"Star1"},
        {"name":"COUNTER","components":[{"type":"StarCounter","stars":["Star1"]}]}]})");
    StarCounter::starCount = 3;
    t->engine().loadSceneNow("StarsView");
    t->seconds(2.9);  // 3 × 0.5 s for the stars, no verdict to wait for, then 1.5 s
    EXPECT_TRUE(t->logged("StarCounter on \"COUNTER\" needs 3 stars and 4 verdicts, has 1 and 0."));
    EXPECT_EQ(active(), "StarsView");
    // The clock goes from 2.9 s to 3.1 s, across the expected return at 3.0 s.
    t->seconds(0.2);
    EXPECT_EQ(active(), "Interface_Capitol");
}

}  // namespace
