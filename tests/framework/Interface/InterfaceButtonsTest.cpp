/*
 * Puts each menu and game button into a small JSON scene, starts the engine on it, and checks what
 * a tap, a key press or a direct call leaves behind. Buttons that change scene go through the
 * navigator, so those tests tap and then wait for the new scene; the others are judged by the
 * platform state, a recording handler or the component's own fields. Scenes have to be written
 * before start loads them or a button asks for them. The play list and the platform are
 * process-wide, which is why the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "framework/Events/MouseEventSystem.h"
#include "framework/Interface/DesktopExplorer.h"
#include "framework/Interface/FolderButton.h"
#include "framework/Interface/GameCloseButton.h"
#include "framework/Interface/InterfaceAddresses.h"
#include "framework/Interface/NameSayer.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Interface/ScalePulser.h"
#include "framework/Interface/TeachersWandButton.h"
#include "tests/framework/Interface/InterfaceFixture.h"

using namespace KiboUtils::Interface;
using namespace KiboUtils::Interface::test;

namespace {

class InterfaceButtonsTest : public InterfaceFixture {
protected:
    // A scene with one tappable object carrying `component` (a JSON component object).
    void buttonScene(const std::string& name, const std::string& objectName, const std::string& component) {
        // The pieces are joined as raw text, so `component` has to be one complete JSON object and
        // `objectName` must need no escaping. The collider gives tap, which aims at the object's
        // own position, something to hit.
        scene(name, R"({"objects":[{"name":")" + objectName +
                        R"(","components":[{"type":"BoxCollider2D","size":[2,2]},)" + component + "]}]}");
    }
};

TEST_F(InterfaceButtonsTest, TheBackKeyInAGameLeavesForTheChapterInterfaceOnlyOnce) {
    buttonScene("cap1game1", "Close", R"({"type":"GameCloseButton"})");
    emptyScene("Interface_Capitol");
    chapter({{ActionType::MOVIE, "cap1part1", ActionSubType::PART}, {ActionType::GAME, "cap1game1"}});
    ActionList::currentChapterIndex = 0;
    // The game is action 1. Leaving it moves the list back to the movie at 0, which is checked at
    // the end.
    ActionList::chapters()[0]->currentIndex = 1;
    start("cap1game1");
    // Has to follow start, which resets the navigator and with it the template. Without a loading
    // screen the change would not still be running when the second press and the tap arrive.
    useLoadingScreen();
    auto* close = find("Close")->getComponent<GameCloseButton>();
    key(kibo::KeyCode::Escape);
    EXPECT_FALSE(close->canExit);
    EXPECT_TRUE(Navigation::Navigator::getInstance().isLoading());
    key(kibo::KeyCode::Escape);  // a second press while the change runs
    tap("Close");
    waitFor("Interface_Capitol");
    // Backing up from 0 stays at 0, so the index alone would not reveal a repeated exit; the
    // single Loading line does.
    EXPECT_EQ(ActionList::chapters()[0]->currentIndex, 0);
    EXPECT_EQ(t->count("Loading:Interface_Capitol"), 1);
}

// From 4 the list passes over the empty action at 3 and stops at 2; from 2 it passes over 1 and
// stops at 0; from 0 it has nowhere to go and stays.
TEST_F(InterfaceButtonsTest, LeavingAGameBacksThePlayListOverEmptyActions) {
    struct Case {
        int from;
        int expected;
    };
    // Actions: 0 MOVIE, 1 NONE, 2 MOVIE, 3 NONE, 4 GAME.
    for (const Case& c : {Case{4, 2}, Case{2, 0}, Case{0, 0}}) {
        // Each pass adds a chapter, so the list is emptied first; otherwise chapters()[0] would
        // still be the one from the pass before.
        ActionList::ResetAll();
        // Action 0 goes in as NONE and becomes a MOVIE only after the chapter has been added,
        // written through the chapter's own action list.
        chapter({{ActionType::NONE, ""},
                 {ActionType::NONE, ""},
                 {ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                 {ActionType::NONE, ""},
                 {ActionType::GAME, "cap1game1"}});
        (*ActionList::chapters()[0]->actions)[0] = {ActionType::MOVIE, "cap1part0", ActionSubType::PART};
        ActionList::currentChapterIndex = 0;
        ActionList::chapters()[0]->currentIndex = c.from;
        buttonScene("cap1game1", "Close", R"({"type":"GameCloseButton"})");
        emptyScene("Interface_Capitol");
        // Builds a new engine and navigator for this pass but leaves the play list alone, so the
        // index set above survives.
        start("cap1game1");
        tap("Close");
        waitFor("Interface_Capitol");
        EXPECT_EQ(ActionList::chapters()[0]->currentIndex, c.expected) << c.from;
    }
}

TEST_F(InterfaceButtonsTest, SceneButtonsLoadTheirScenesOnce) {
    struct Case {
        std::string objectName, component, expected;
    };
    // The first case has no sceneToLoad, so the object's name decides the scene; the second names
    // its scene in the component. The last two set neither and still end in Tutorials and
    // Interface_Capitol, whatever their objects are called.
    for (const Case& c : {Case{"StarsView", R"({"type":"SceneLoaderButton"})", "StarsView"},
                          Case{"Audio", R"({"type":"SceneLoaderButton","sceneToLoad":"AudioPlayer"})", "AudioPlayer"},
                          Case{"Tut", R"({"type":"GameButton"})", "Tutorials"},
                          Case{"French", R"({"type":"FrenchGameCloseButton"})", "Interface_Capitol"}}) {
        buttonScene("Menu", c.objectName, c.component);
        emptyScene(c.expected);
        start("Menu");
        tap(c.objectName);
        waitFor(c.expected);
        // The cases expect four different scenes, so a line from another pass cannot be counted
        // here.
        EXPECT_EQ(t->count("Loading:" + c.expected), 1) << c.objectName;
    }
}

TEST_F(InterfaceButtonsTest, ASceneButtonForAMissingSceneLogsAndStays) {
    // No scene file called AudioPlayer is written, so the name taken from the object leads
    // nowhere.
    buttonScene("Menu", "AudioPlayer", R"({"type":"SceneLoaderButton"})");
    start("Menu");
    tap("AudioPlayer");
    t->frames(3);
    EXPECT_EQ(active(), "Menu");
    EXPECT_TRUE(t->logged("Could not open scene AudioPlayer: there is no scene of that name; going back to Interface."));
}

TEST_F(InterfaceButtonsTest, TheFrenchCloseButtonAlwaysAddsItsOwnMouseEvents) {
    scene("Game", R"({"objects":[{"name":"Close","components":[{"type":"BoxCollider2D"},{"type":"MouseEventSystem"},
        {"type":"FrenchGameCloseButton"}]}]})");
    start("Game");
    // One comes from the scene and one from the button, which does not reuse the component it
    // finds.
    EXPECT_EQ(find("Close")->getComponents<KiboUtils::Events::MouseEventSystem>().size(), 2u);
}

TEST_F(InterfaceButtonsTest, TheCloseButtonAndTheBackKeyQuit) {
    buttonScene("Menu", "Quit", R"({"type":"InterfaceCloseButton"})");
    start("Menu");
    EXPECT_FALSE(kibo::Platform::get().quitRequested());
    tap("Quit");
    EXPECT_TRUE(kibo::Platform::get().quitRequested());
    // Clears the request left by the tap, so that the key has to raise it again by itself.
    kibo::Platform::reset();
    key(kibo::KeyCode::Escape);
    EXPECT_TRUE(kibo::Platform::get().quitRequested());
}

TEST_F(InterfaceButtonsTest, SiteAndStoreButtonsOpenTheirAddresses) {
    // The two objects stand 6 units apart, so that a tap on one does not land on the other.
    scene("Menu", R"({"objects":[
        {"name":"Site","position":[-3,0,0],"components":[{"type":"BoxCollider2D"},{"type":"SiteButton","url":"https://example.org/x"}]},
        {"name":"Store","position":[3,0,0],"components":[{"type":"BoxCollider2D"},{"type":"PlayStoreButton"}]}]})");
    start("Menu");
    std::vector<std::string> opened;
    // Records addresses in the order of the taps, so the comparison below checks order as well as
    // content.
    kibo::Platform::get().setOpenURLHandler([&](const std::string& url) { opened.push_back(url); });
    tap("Site");
    tap("Store");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/x", InterfaceAddresses::PLAY_STORE_DEVELOPER_PAGE}));
}

TEST_F(InterfaceButtonsTest, TheTeachersFolderOpensWithoutAShellAndFolderNamesCannotLeaveTheirPlace) {
    std::vector<std::vector<std::string>> launched;
    std::filesystem::path workDir;
    // Replaces the real process start. The lambda refers to locals of this test and the fixture
    // does not reset the launcher, so resetLauncher has to run at the end.
    DesktopExplorer::setLauncher([&](const std::vector<std::string>& args, const std::filesystem::path& dirIn) {
        launched.push_back(args);
        workDir = dirIn;
        return true;
    });
    std::filesystem::create_directories(dir.path() / "data");
    EXPECT_FALSE(TeachersWandButton::openTeachersFolder());  // not there yet
    std::filesystem::create_directories(dir.path() / "Resurse");
    EXPECT_TRUE(TeachersWandButton::openTeachersFolder());
    ASSERT_EQ(launched.size(), 1u);
    // The path is one argument of its own, so no quoting is involved. The folder opened is a
    // sibling of the data folder, which serves as the working directory.
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", (dir.path() / "Resurse").lexically_normal().string()}));
    EXPECT_EQ(workDir, (dir.path() / "data").lexically_normal());
    // Only a plain name is accepted. An empty name, a dot name, an absolute path or a name with a
    // separator returns false before the launcher is reached, so `launched` keeps its single
    // entry.
    for (const char* bad : {"", "..", "../etc", "/etc", "a/b", "."})
        EXPECT_FALSE(DesktopExplorer::openSiblingOfDataFolder(bad)) << bad;
    EXPECT_EQ(launched.size(), 1u);
    // Resurse still exists here, so the refusal comes from the mobile flag alone.
    kibo::Platform::get().setMobile(true);
    EXPECT_FALSE(TeachersWandButton::openTeachersFolder());
    DesktopExplorer::resetLauncher();
}

TEST_F(InterfaceButtonsTest, TheFolderButtonHidesItself) {
    scene("Menu", R"({"objects":[{"name":"Folder","components":[{"type":"FolderButton"}]}]})");
    start("Menu");
    EXPECT_FALSE(find("Folder")->activeSelf());
    // The scene sets no folderName, so this is the component's default.
    EXPECT_EQ(find("Folder")->getComponent<FolderButton>()->folderName, "Resurse");
}

TEST_F(InterfaceButtonsTest, APulseGrowsHoldsShrinksHoldsAndEndsAtTheOriginalScale) {
    scene("Menu", R"({"objects":[{"name":"Star","components":[{"type":"ScalePulser"}]}]})");
    start("Menu");
    auto* pulser = find("Star")->getComponent<ScalePulser>();
    auto scale = [&] { return find("Star")->transform().localScale(); };
    pulser->startPulsating();
    // Seconds since the start and the x scale then: grow over 0.5 s, hold 0.5 s, shrink over 0.5 s,
    // hold 0.5 s, again.
    double at = 0;
    // Times count from the start. 0.25 is halfway through the growth to 1.1, giving 1.05; 1.25 is
    // halfway through the shrink that begins at 1.0; 2.25 is the same point as 0.25 in the second
    // 2 s cycle.
    for (auto [time, x] : std::vector<std::pair<double, float>>{{0.25, 1.05f}, {0.5, 1.1f}, {0.75, 1.1f}, {1.25, 1.05f}, {1.75, 1.0f}, {2.25, 1.05f}}) {
        t->seconds(time - at);
        at = time;
        // A 0.05 s frame changes the scale by 0.1 * 0.05 / 0.5 = 0.01, so 0.011 allows for one
        // frame.
        EXPECT_NEAR(scale().x, x, 0.011f) << time;  // within one frame
        EXPECT_NEAR(scale().y, x, 0.011f) << time;
        EXPECT_NEAR(scale().z, 1.0f, 1e-5f) << time;
    }
    // Stops in the middle of a growth, at about 1.05. The flag drops at once, while the scale is
    // given time to return to 1.
    pulser->endPulsating();
    EXPECT_FALSE(pulser->isShaking);
    t->seconds(1.5);
    EXPECT_NEAR(scale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(scale().y, 1.0f, 1e-4f);
}

}  // namespace

namespace {

TEST_F(InterfaceButtonsTest, TheNameSayerSaysTheVoiceClipNamedLikeItsObjectWhileThePointerIsOver) {
    scene("Menu", R"({"objects":[{"name":"pisica","components":[{"type":"NameSayer"}]},
                                 {"name":"nimeni","components":[{"type":"NameSayer"}]}]})");
    start("Menu");
    auto manager = KiboUtils::Sound::SoundManager::getInstance();
    // The clip is built in memory, so no audio file is needed. Its name has to equal the object's
    // name and it has to be in the VOICE layer to be found.
    manager->addSound(std::make_shared<kibo::AudioClip>("pisica", "", std::vector<float>(48000 * 2, 0.1f)),
                      KiboUtils::Sound::SoundManager::VOICE);
    auto* sayer = find("pisica")->getComponent<NameSayer>();
    // The objects have no collider, so the handlers are called directly instead of through
    // injected pointer input.
    sayer->mouseEnter({});
    ASSERT_TRUE(sayer->playingSound);
    EXPECT_TRUE(sayer->playingSound->isPlaying());
    // mouseExit clears playingSound, so a second handle is kept to see that the sound itself has
    // stopped.
    auto playing = sayer->playingSound;
    sayer->mouseExit({});
    EXPECT_FALSE(sayer->playingSound);
    EXPECT_FALSE(playing->isPlaying());
    // No clip of that name: nothing plays and nothing is reported.
    auto* silent = find("nimeni")->getComponent<NameSayer>();
    const auto linesBefore = t->lines().size();
    silent->mouseEnter({});
    silent->mouseExit({});
    EXPECT_FALSE(silent->playingSound);
    EXPECT_EQ(t->lines().size(), linesBefore);
}

}  // namespace
