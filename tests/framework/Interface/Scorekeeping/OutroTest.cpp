/*
 * Follows the path from the end of a game to the next scene. Ending a game chooses an outro movie,
 * asks for the video scene and advances the chapter's play list; the outro and difficulty screens
 * then turn a tap into the next scene change. Small scenes written to a temporary folder stand for
 * the destinations, and taps go through the engine's input queue. Navigation, sound, play lists
 * and movie settings live in static state, so the fixture clears them before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/runtime/ScreenProjection.h"
#include "framework/Interface/Events/NavigationEventSystem.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Interface/Scorekeeping/DificultyLevel.h"
#include "framework/Interface/Scorekeeping/GameControl.h"
#include "framework/Interface/Scorekeeping/MainGameScript.h"
#include "framework/Interface/Video/MovieConfig.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Visual/FadeScreen/ILoadingScreen.h"
#include "tests/framework/Sound/SoundFixture.h"
#include "tests/support/TestEngine.h"

using namespace KiboUtils::Interface;
using namespace KiboUtils::Interface::InterfacePlayList;
using KiboUtils::Interface::Navigation::Navigator;
using KiboUtils::Interface::Scorekeeping::DificultyLevel;
using KiboUtils::Interface::Scorekeeping::GameControl;
using KiboUtils::Interface::Scorekeeping::MainGameScript;
using KiboUtils::Interface::Video::MovieConfig;
using KiboUtils::Sound::SoundManager;

namespace {

// A loading screen that covers the display for good: a change started under it stays pending.
class EndlessLoadingScreen : public kibo::Component, public KiboUtils::Visual::FadeScreen::ILoadingScreen {
    KIBO_COMPONENT(EndlessLoadingScreen)
public:
    // Handlers are stored, but this class does not raise the event, so whoever waits for the end
    // of a fade keeps waiting.
    kibo::SubscriptionId subscribeFadeDone(FadeDoneHandler handler) override { return done.subscribe(std::move(handler)); }
    void unsubscribeFadeDone(kibo::SubscriptionId id) override { done.unsubscribe(id); }
    void startFadeIn() override {}
    void startFadeOut(std::shared_ptr<kibo::SceneLoadOperation>) override {}
    void ShowLoadingText() override {}
    float getDuration() const override { return 0; }
    void forceVisible(bool) override {}
    void CleanupTweens() override {}

private:
    kibo::Event<ILoadingScreen*, int> done;
};
// The registered name has to match the type given in Endless.json, or the template could not
// create the component.
KIBO_REGISTER_COMPONENT(EndlessLoadingScreen, "EndlessLoadingScreen")
void EndlessLoadingScreen::describe(kibo::TypeBuilder<EndlessLoadingScreen>&) {}

// Adds nothing of its own; the ending under test is all inherited from MainGameScript.
class EndingGame : public MainGameScript {};

class OutroTest : public ::testing::Test {
protected:
    // Static state is cleared first, then the files are written, and the engine starts once its
    // folder is filled.
    OutroTest() {
        Navigator::ResetInstance();
        SoundManager::reset();
        ActionList::ResetAll();
        MovieConfig::lastInstance.reset();
        // Bare scenes are enough for a destination, since the tests look at the active scene's
        // name. The Outro written here is replaced below by one with buttons.
        for (const char* name : {"Interface", "Interface_Capitol", "VideoPlayer", "cap1game1", "cap2game1", "cap3game1", "Outro"})
            scene(name, R"({"objects":[{"name":"Root"}]})");
        kibo::test::writeFile(dir.path() / "templates" / "Endless.json",
                              R"({"objects":[{"name":"Loading","components":[{"type":"EndlessLoadingScreen"}]}]})");
        // Each button is a 2 by 2 collider centred at x -3 or 3, so it covers y from -1 to 1.
        // GameControl finds its buttons by object name.
        scene("Outro", R"({"objects":[
            {"name":"Continue","position":[-3,0,0],"components":[{"type":"BoxCollider2D","size":[2,2]}]},
            {"name":"Restart","position":[3,0,0],"components":[{"type":"BoxCollider2D","size":[2,2]}]},
            {"name":"CONTROL","components":[{"type":"GameControl","continueButton":"Continue","restartButton":"Restart"}]}]})");
        scene("DifficultySelector", R"({"objects":[
            {"name":"Medie","position":[-3,0,0],"components":[{"type":"BoxCollider2D","size":[2,2]}]},
            {"name":"Mare","position":[3,0,0],"components":[{"type":"BoxCollider2D","size":[2,2]}]},
            {"name":"SELECTOR","components":[{"type":"DificultySelector","medieButton":"Medie","mareButton":"Mare"}]}]})");
        t = std::make_unique<kibo::test::TestEngine>(dir.path());
        // Chapter 3: a lesson, the game, and a last game after a difficulty choice.
        for (int i = 0; i < 3; ++i)
            ActionList::AddCapitol(std::make_shared<std::vector<InterfaceAction>>(std::vector<InterfaceAction>{
                {ActionType::MOVIE, "cap3part1", ActionSubType::PART},
                {ActionType::GAME, "cap3game1"},
                {ActionType::GAME, "cap2game1"}}));
        // Counted from zero, so 2 is the third chapter. Each chapter has its own list object and
        // therefore its own position.
        ActionList::currentChapterIndex = 2;
    }
    ~OutroTest() override {
        // The engine goes first, so no scene object is left when the state it may use is cleared.
        t.reset();
        Navigator::ResetInstance();
        SoundManager::reset();
        ActionList::ResetAll();
        MovieConfig::lastInstance.reset();
        // Back to zero, which the restart test relies on when it expects the name cap0game0.
        GameControl::lastOutroCapIndex = GameControl::lastOutroGameIndex = 0;
    }
    void scene(const std::string& name, const std::string& json) {
        kibo::test::writeFile(dir.path() / "scenes" / (name + ".json"), json);
    }
    // One frame after loading lets the new scene's components run before a test taps them.
    void open(const std::string& name) {
        t->engine().loadSceneNow(name);
        t->frames(1);
    }
    // From here on, a change asked of the Navigator stays pending, so a test can look at it half
    // done. Scenes opened with loadSceneNow before this call are already in place.
    void holdLoads() { Navigator::getInstance().setLoadingScreenTemplate<EndlessLoadingScreen>(kibo::TemplateRef{"Endless"}); }
    // Takes a world position, as in the scene files, and projects it to the screen position that
    // input events carry.
    void tap(kibo::Vec2 world) {
        for (auto type : {kibo::InputEvent::Type::PointerDown, kibo::InputEvent::Type::PointerUp}) {
            kibo::InputEvent e;
            e.type = type;
            e.position = kibo::worldToScreen({world.x, world.y, 0});
            kibo::Input::push(e);
            t->frames(1);
        }
    }
    std::string active() const { return t->engine().activeSceneName(); }

    kibo::test::TempDir dir;
    std::unique_ptr<kibo::test::TestEngine> t;
};

TEST_F(OutroTest, DieStopsTheSoundsRequestsTheOutroMovieAndMovesThePlayListOn) {
    open("cap3game1");
    holdLoads();
    // Position 1 is cap3game1, the game being played, so moving on must give position 2.
    ActionList::currentChapter()->currentIndex = 1;
    auto sound = SoundManager::getInstance()->addSound(KiboUtils::Sound::test::clipOf("music", 5), SoundManager::BACKGROUND)->Play();
    std::vector<Events::NavigationTargetType> starts;
    // Records the kind of each navigation start in order; the movie has to come before the play
    // list's next game.
    Events::NavigationEventSystem::getInstance().subscribeStart(
        [&](Events::NavigationEventParamsPtr p) { starts.push_back(p->targetType); });

    auto* game = kibo::SceneObject::create("GAME")->addComponent<EndingGame>();
    game->die(1);
    EXPECT_FALSE(sound->isPlaying());
    ASSERT_TRUE(MovieConfig::Exists());
    const MovieConfig& movie = *MovieConfig::lastInstance;
    // Chapter 3, outro 1 and g for a good end.
    EXPECT_EQ(movie.targetMovie, "c3o1g.mp4");
    EXPECT_EQ(movie.targetScene, "Interface_Capitol");
    EXPECT_EQ(movie.prevScene, "");
    EXPECT_TRUE(movie.skipable && movie.useLoadingScreen && movie.showRestartAndContinue && movie.useActionListForNavigation);
    EXPECT_FALSE(movie.showControlUI || movie.hideBackButton);
    EXPECT_EQ(movie.type, Video::MovieType::NORMAL);
    // The video scene is on its way; the list moved on to the game after this one, whose own
    // request waits for the change under way.
    EXPECT_EQ(starts, (std::vector{Events::NavigationTargetType::MOVIE, Events::NavigationTargetType::GAME}));
    EXPECT_EQ(Navigator::getInstance().sceneToLoad(), "VideoPlayer");
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 2);

    // A second end is refused. Its 0 would ask for the bad outro, so the unchanged movie name
    // shows that nothing was replaced.
    game->die(0);
    EXPECT_TRUE(t->logged("Cannot call die more than 1 time!!!"));
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "c3o1g.mp4");
}

TEST_F(OutroTest, ABadEndPlaysTheBadOutroAndAGameSceneIsNeededForAny) {
    open("cap3game1");
    // The 7 is not the 1 of a good end, so the name ends in b.
    kibo::SceneObject::create("GAME")->addComponent<EndingGame>()->die(7);
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "c3o1b.mp4");

    // Emptied so that the later check can tell that no new movie was asked for.
    MovieConfig::lastInstance.reset();
    t->frames(3);  // lets the changes asked for settle
    open("Outro");
    auto sound = SoundManager::getInstance()->addSound(KiboUtils::Sound::test::clipOf("music", 5), SoundManager::BACKGROUND)->Play();
    auto* game = kibo::SceneObject::create("GAME")->addComponent<EndingGame>();
    game->die(1);
    EXPECT_TRUE(game->gameIsDead);
    EXPECT_TRUE(t->logged("Cannot end the game: the scene name \"Outro\" holds no game number."));
    // The ending gives up over the scene name before it stops sounds or requests a movie, yet the
    // game already counts as dead.
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_FALSE(MovieConfig::Exists());
    t->frames(3);
    EXPECT_EQ(active(), "Outro");
}

TEST_F(OutroTest, ContinueAndRestartButtons) {
    open("Outro");
    tap({0, 3});  // beside the buttons: nothing happens
    t->frames(2);
    EXPECT_EQ(active(), "Outro");
    tap({3, 0});  // restart without a game to go back to
    EXPECT_TRUE(t->logged("Cannot restart the game: there is no scene cap0game0."));
    t->frames(2);
    EXPECT_EQ(active(), "Outro");

    // The restart target is built from these two numbers: 2 and 1 give cap2game1.
    GameControl::lastOutroCapIndex = 2;
    GameControl::lastOutroGameIndex = 1;
    tap({3, 0});
    t->frames(2);
    EXPECT_EQ(active(), "cap2game1");
    EXPECT_EQ(Navigator::getInstance().currentNavParam->targetType, Events::NavigationTargetType::CAPITOL);

    open("Outro");
    // Tapping Continue twice must lead to the same scene as tapping it once.
    tap({-3, 0});
    tap({-3, 0});
    t->frames(2);
    EXPECT_EQ(active(), "Interface_Capitol");
}

TEST_F(OutroTest, TheDifficultyIsChosenOnceAndTheListMovesOn) {
    struct Case {
        kibo::Vec2 at;
        int difficulty;
    };
    for (Case c : {Case{{-3, 0}, 0}, Case{{3, 0}, 1}}) {
        // No button gives -1, so a recorded choice is visible even when it is 0.
        DificultyLevel::SelectedDifficulty = -1;
        // Moving on from position 1 reaches the last entry, cap2game1, which is the scene expected
        // at the end.
        ActionList::currentChapter()->currentIndex = 1;
        open("DifficultySelector");
        tap({0, 4});
        EXPECT_EQ(DificultyLevel::SelectedDifficulty, -1);
        tap(c.at);
        EXPECT_EQ(DificultyLevel::SelectedDifficulty, c.difficulty);
        EXPECT_EQ(ActionList::currentChapter()->currentIndex, 2);
        // Mirroring x lands on the other button: a first tap at -3 is followed by one at 3. The
        // first choice must stand.
        tap({-c.at.x, c.at.y});  // the other button, too late
        EXPECT_EQ(DificultyLevel::SelectedDifficulty, c.difficulty);
        t->frames(2);
        EXPECT_EQ(active(), "cap2game1");
    }

    // While a scene change is under way a choice is ignored.
    open("DifficultySelector");
    holdLoads();
    // Under the endless loading screen this change stays unfinished, so the tap below arrives in
    // the middle of it.
    Navigator::getInstance().LoadLevel("Interface");
    DificultyLevel::SelectedDifficulty = -1;
    tap({3, 0});
    EXPECT_EQ(DificultyLevel::SelectedDifficulty, -1);
}

}  // namespace
