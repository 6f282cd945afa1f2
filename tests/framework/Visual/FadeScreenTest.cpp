/*
 * Checks the timed fades of a screen overlay and the reading of the loading text settings. The
 * fade tests create a screen in a given state, start a fade, advance game time in steps of 0.1 s,
 * and read the sprite's alpha along with the states reported to a subscriber. The settings test
 * swaps the JSON resource on disk and reads it afresh for each case.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/resources/TextAsset.h"
#include "framework/Visual/FadeScreen/FadeScreen.h"
#include "framework/Visual/FadeScreen/LoadingScreenTextConfig.h"
#include "tests/support/TestEngine.h"

using namespace kibo;
using namespace KiboUtils::Visual::FadeScreen;

namespace {

// The directory is declared before the engine because the engine is built from its path;
// destruction runs the other way, so the engine is gone before the directory is.
class FadeScreenTest : public ::testing::Test {
protected:
    FadeScreenTest() : engine(dir.path(), 0.1) {}
    float alpha(FadeScreen* s) { return s->sceneObject().getComponent<SpriteRenderer>()->color().a; }
    test::TempDir dir;
    test::TestEngine engine;
};

TEST_F(FadeScreenTest, FadeInOutCoversTheScreenBetweenItsFadesThenHides) {
    FadeScreen* screen = FadeScreen::CreateFadeScreen(FadeState::INVISIBLE, "Default");
    EXPECT_FALSE(screen->sceneObject().activeSelf());
    std::vector<FadeState> events;
    screen->subscribeFadeEvent([&](FadeScreen*, FadeState s) { events.push_back(s); });
    // One second in, two held, one out: the edges lie at 1, 3 and 4 s. The samples at 1.2, 2.9 and
    // 4.1 s keep about a step away from them.
    screen->FadeInOut(1, 2);
    engine.seconds(1.2);
    EXPECT_FLOAT_EQ(alpha(screen), 1.0f);
    EXPECT_EQ(screen->CurrentState(), FadeState::VISIBLE);
    engine.seconds(1.7);  // 2.9 s
    EXPECT_FLOAT_EQ(alpha(screen), 1.0f);
    engine.seconds(1.2);  // 4.1 s
    EXPECT_FLOAT_EQ(alpha(screen), 0.0f);
    EXPECT_FALSE(screen->sceneObject().activeSelf());
    EXPECT_EQ(events, (std::vector<FadeState>{FadeState::IN_TRANSITION, FadeState::VISIBLE, FadeState::IN_TRANSITION,
                                              FadeState::INVISIBLE}));
}

TEST_F(FadeScreenTest, CallsDuringATransitionOrAfterAKillAreIgnored) {
    FadeScreen* screen = FadeScreen::CreateFadeScreen(FadeState::VISIBLE, "Default");
    screen->FadeOut(1);
    screen->FadeIn(1);
    EXPECT_EQ(engine.count("Cannot start new fade operation because one is already in progress!"), 1);
    // IN_TRANSITION is refused as a state to end in. The refused call does not use the screen up,
    // since the next KillFade still takes effect.
    EXPECT_THROW(screen->KillFade(FadeState::IN_TRANSITION, true), ArgumentError);
    engine.seconds(0.5);
    std::vector<FadeState> events;
    screen->subscribeFadeEvent([&](FadeScreen*, FadeState s) { events.push_back(s); });
    screen->KillFade(FadeState::VISIBLE, true);
    EXPECT_EQ(events, std::vector<FadeState>{FadeState::VISIBLE});
    EXPECT_FLOAT_EQ(alpha(screen), 1.0f);
    // Longer than the half second the fade had left, so a fade still running would have lowered
    // the alpha by now.
    engine.seconds(1);
    EXPECT_FLOAT_EQ(alpha(screen), 1.0f);
    screen->FadeOut(1);
    EXPECT_EQ(engine.count("Fade screen instance cannot be re-used after kill! Method call will be ignored!"), 1);
    EXPECT_EQ(screen->CurrentState(), FadeState::VISIBLE);
}

TEST_F(FadeScreenTest, TextConfigurationFallsBackToItsDefaults) {
    struct Case {
        const char* resource;  // nullptr: no resource
        const char* logged;
        std::string text;
        TextAlignment alignment;
    };
    const Case cases[] = {
        {nullptr, "\"FontSize\":11", "Vă rugăm să așteptați!\nSe verifică fișierele...", TextAlignment::Center},
        {R"({"Text":"Un moment","TextAlignment":"Sideways","FontSize":14})", "Invalid TextAlignment value, defaulting to Center",
         "Un moment", TextAlignment::Center},
        {R"({"TextAlignment":"TopLeft"})", "", "Vă rugăm să așteptați!\nSe verifică fișierele...", TextAlignment::TopLeft},
        {"{not json", "cannot be read", "Vă rugăm să așteptați!\nSe verifică fișierele...", TextAlignment::Center},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir.path() / "resources" / "loadingScreenTextConfig.json");
        if (c.resource) test::writeFile(dir.path() / "resources" / "loadingScreenTextConfig.json", c.resource);
        // Without this, a text cached by the previous case could be returned in place of the file
        // just written.
        TextAsset::clearCache();
        LoadingScreenTextConfig config = LoadingScreenTextConfig::GetConfig();
        EXPECT_EQ(config.Text, c.text) << (c.resource ? c.resource : "none");
        EXPECT_EQ(config.GetAlignment(), c.alignment) << (c.resource ? c.resource : "none");
        if (*c.logged) {
            EXPECT_TRUE(engine.logged(c.logged)) << c.logged;
        }
    }
    // The log covers the whole table, so a count of one ties the warning to the "Sideways" case;
    // cases that give no alignment fall back to Center without it.
    EXPECT_EQ(engine.count("Invalid TextAlignment value, defaulting to Center"), 1);
}

}  // namespace
