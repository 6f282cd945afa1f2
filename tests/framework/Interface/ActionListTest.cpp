/*
 * Checks how a chapter's play list turns action names into elements and actions into scene
 * changes. A table test covers the name parser alone; the fixture then runs an engine on scenes
 * written to a temporary folder and drives ActionList by index, by element and through
 * ProccessAction. Chapters, the navigator and the pending movie configuration are static state
 * shared between tests, so the fixture clears them before it builds the engine. A requested scene
 * change is given three frames before the tests look at the active scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Interface/Events/NavigationEventSystem.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"
#include "framework/Interface/InterfacePlayList/InterfaceActionNameParser.h"
#include "framework/Interface/InterfacePlayList/VirtualElement.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Interface/Video/MovieConfig.h"
#include "tests/support/TestEngine.h"

using namespace kibo;
using namespace KiboUtils::Interface::InterfacePlayList;
using KiboUtils::Interface::CapitolInterface::CapElementType;
using KiboUtils::Interface::Events::NavigationEventParamsPtr;
using KiboUtils::Interface::Events::NavigationEventSystem;
using KiboUtils::Interface::Events::NavigationTargetType;
using KiboUtils::Interface::Navigation::Navigator;
using KiboUtils::Interface::Video::IVideoRequestReader;
using KiboUtils::Interface::Video::MovieConfig;

namespace {

// Takes the place of the player in VideoPlayer.json. GetConfig keeps what MovieConfig::Consume
// hands over, so a test can count the requests and read their values afterwards.
class FakeVideoPlayer : public Component, public IVideoRequestReader {
    KIBO_COMPONENT(FakeVideoPlayer)
public:
    void GetConfig() override { consumed.push_back(MovieConfig::Consume()); }
    std::vector<std::shared_ptr<MovieConfig>> consumed;
};
// The registered string must match the "type" written in VideoPlayer.json, as the scene names its
// component by it.
KIBO_REGISTER_COMPONENT(FakeVideoPlayer, "FakeVideoPlayer")
void FakeVideoPlayer::describe(TypeBuilder<FakeVideoPlayer>&) {}

// The id is the number at the very end of the target: "cap3game12" gives 12, not 3, and "c1o1g"
// gives -1 because it ends in a letter. The kind comes from the action: a MOVIE with PART is a
// lesson, while a MOVIE with GAME_INTRO counts as a game. NON_VISUAL and NONE actions give a null
// element even when their target ends in a number.
TEST(InterfaceActionNameParserTest, ElementComesFromTheTargetsTrailingNumberAndTheActionKind) {
    struct Case {
        InterfaceAction action;
        bool hasElement;
        CapElementType type;
        int id;
    };
    const Case cases[] = {
        {{ActionType::MOVIE, "cap1part2", ActionSubType::PART}, true, CapElementType::LESSON, 2},
        {{ActionType::GAME, "cap3game12"}, true, CapElementType::GAME, 12},
        {{ActionType::MOVIE, "c1o1g", ActionSubType::GAME_INTRO}, true, CapElementType::GAME, -1},
        {{ActionType::JUMPER, "intro"}, true, CapElementType::GAME, -1},
        {{ActionType::GAME, "cap2game1", ActionSubType::NON_VISUAL}, false, CapElementType::GAME, 0},
        {{ActionType::NONE, "cap2game1"}, false, CapElementType::GAME, 0},
    };
    for (const Case& c : cases) {
        auto element = c.action.parseName();
        ASSERT_EQ(element != nullptr, c.hasElement) << c.action.toString();
        // Rows without an element carry filler for type and id, so they must leave the loop before
        // those are compared.
        if (!element) continue;
        EXPECT_EQ(element->getElementType(), c.type) << c.action.toString();
        EXPECT_EQ(element->getElementID(), c.id) << c.action.toString();
    }
    EXPECT_EQ(InterfaceAction(ActionType::GAME, "cap1game1").toString(), "cap1game1 - GAME - NONE");
    // A minus sign right before the digits belongs to the number.
    EXPECT_EQ(InterfaceActionNameParser::trailingNumber("a-5"), -5);
    // The digits exceed what a 32-bit int can hold; the result is capped at 999999999 instead of
    // overflowing.
    EXPECT_EQ(InterfaceActionNameParser::trailingNumber("x99999999999"), 999999999);
}

class ActionListTest : public ::testing::Test {
protected:
    ActionListTest() {
        ActionList::ResetAll();
        Navigator::ResetInstance();
        // The result is dropped on purpose: a configuration left by an earlier test would
        // otherwise satisfy the Exists check of the movie test.
        MovieConfig::Consume();
        // Navigation goes by scene name, so the scenes the tests open need a file, even an empty
        // one.
        for (const char* name : {"Interface_Capitol", "Interface", "DifficultySelector", "cap2game1", "cap2game2"})
            test::writeFile(dir.path() / "scenes" / (std::string(name) + ".json"), R"({"objects":[]})");
        test::writeFile(dir.path() / "scenes" / "VideoPlayer.json",
                        R"({"objects":[{"name":"Player","components":[{"type":"FakeVideoPlayer"}]}]})");
        engine = std::make_unique<test::TestEngine>(dir.path());
        // Tests that expect no navigation check that this scene is still the active one.
        engine->engine().loadSceneNow("Interface_Capitol");
    }
    // The engine goes first, so the static lists and the navigator are cleared when it no longer
    // runs on them.
    ~ActionListTest() override {
        engine.reset();
        ActionList::ResetAll();
        Navigator::ResetInstance();
    }
    // Adds a chapter and makes it the current one. The reference points into ActionList's own
    // storage, so it must not be used after ResetAll.
    ActionList& chapter(std::vector<InterfaceAction> actions) {
        ActionList::currentChapterIndex = ActionList::AddCapitol(std::make_shared<std::vector<InterfaceAction>>(std::move(actions)));
        return *ActionList::currentChapter();
    }
    std::string active() const { return engine->engine().activeSceneName(); }

    test::TempDir dir;
    // Declared after dir, so the engine would be destroyed before its content folder even without
    // the explicit reset.
    std::unique_ptr<test::TestEngine> engine;
};

TEST_F(ActionListTest, LookupsAnswerNoneOutsideTheList) {
    EXPECT_EQ(ActionList::currentChapter(), nullptr);
    ActionList& list = chapter({{ActionType::MOVIE, "cap2part1", ActionSubType::PART}, {ActionType::GAME, "cap2game1"}});
    EXPECT_EQ(list.getActionAt(2), nullptr);
    EXPECT_EQ(list.getActionAt(-1), nullptr);
    // With two actions the first call moves from 0 to 1; the second finds no further action,
    // returns false and leaves the index at 1.
    EXPECT_TRUE(list.NextAction());
    EXPECT_FALSE(list.NextAction());
    EXPECT_EQ(list.currentIndex, 1);
    // An index past the end is read as the last action: 5 of 2 entries still gives "cap2game1".
    list.currentIndex = 5;
    EXPECT_EQ(list.CurrentAction()->target, "cap2game1");
    ActionList::currentChapterIndex = 3;
    EXPECT_EQ(ActionList::currentChapter(), nullptr);
}

TEST_F(ActionListTest, ElementsSelectTheirActionAndUnknownOnesFail) {
    ActionList& list = chapter({{ActionType::MOVIE, "cap2part1", ActionSubType::PART},
                                {ActionType::GAME, "cap2game1", ActionSubType::NON_VISUAL},
                                {ActionType::GAME, "cap2game1"}});
    // Index 1 has the same target, but as NON_VISUAL it yields no element and cannot match, so the
    // search settles on 2.
    list.setCurrentActionFromElement(VirtualElement(CapElementType::GAME, 1));
    EXPECT_EQ(list.currentIndex, 2);
    // The index now stands at 2 and the match is at 0, so the search must also reach actions
    // before the current one.
    list.setCurrentActionFromElement(VirtualElement(CapElementType::LESSON, 1));
    EXPECT_EQ(list.currentIndex, 0);
    try {
        list.setCurrentActionFromElement(VirtualElement(CapElementType::LESSON, 7));
        FAIL() << "no action has lesson 7";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Could not find action with same definition as element!");
    }
}

TEST_F(ActionListTest, MovieActionRequestsTheVideoSceneOrFeedsThePlayerInPlace) {
    ActionList& list = chapter({{ActionType::MOVIE, "cap2part1", ActionSubType::PART}, {ActionType::MOVIE, "cap2part2"}});
    // False runs the current action as it is; true, used further down, steps to the next one
    // first.
    list.ProccessAction(false);
    EXPECT_TRUE(engine->logged("Processing:cap2part1 - MOVIE - PART"));
    // The configuration is in place before the scene changes, ready for the player to fetch.
    ASSERT_TRUE(MovieConfig::Exists());
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "cap2part1.mp4");
    EXPECT_TRUE(MovieConfig::lastInstance->showControlUI);
    EXPECT_TRUE(MovieConfig::lastInstance->useActionListForNavigation);
    engine->frames(3);
    ASSERT_EQ(active(), "VideoPlayer");

    int starts = 0;
    // Subscribed after the first navigation, so the counter covers just the second action.
    NavigationEventSystem::getInstance().subscribeStart([&](NavigationEventParamsPtr) { ++starts; });
    // VideoPlayer is already active, so the player there is told to fetch the new configuration
    // and no navigation starts. Without the PART sub type the controls stay hidden.
    list.ProccessAction(true);
    auto* player = SceneObject::find("Player")->getComponent<FakeVideoPlayer>();
    ASSERT_EQ(player->consumed.size(), 1u);
    EXPECT_EQ(player->consumed[0]->targetMovie, "cap2part2.mp4");
    EXPECT_FALSE(player->consumed[0]->showControlUI);
    EXPECT_EQ(starts, 0);
}

TEST_F(ActionListTest, DifficultyGameOpensTheSelectorThenTheGame) {
    ActionList& list = chapter({{ActionType::GAME, "cap2game1", ActionSubType::GAME_DIFICULTY}, {ActionType::GAME, "cap2game1"}});
    list.ProccessAction(false);
    engine->frames(3);
    EXPECT_EQ(active(), "DifficultySelector");
    ASSERT_TRUE(Navigator::getInstance().currentNavParam);
    // The selector is an intermediate stop: the game to open after it travels in the navigation
    // parameter.
    EXPECT_EQ(Navigator::getInstance().currentNavParam->navigationTarget, "cap2game1");
    list.ProccessAction(true);
    engine->frames(3);
    EXPECT_EQ(active(), "cap2game1");
}

TEST_F(ActionListTest, NoneActionsAreSkippedAtTheEndAndDoNothingWhenCurrent) {
    ActionList& list = chapter({{ActionType::GAME, "cap2game1"}, {ActionType::NONE, ""}, {ActionType::NONE, ""}});
    // A NONE action run in place is ignored before the "Processing:" message, and the scene stays.
    list.currentIndex = 1;
    list.ProccessAction(false);
    EXPECT_FALSE(engine->logged("Processing:"));
    engine->frames(3);
    EXPECT_EQ(active(), "Interface_Capitol");

    // Stepping on from the last entry finishes the chapter: the index returns to 0 and the main
    // interface opens.
    list.currentIndex = 2;
    list.ProccessAction(true);
    EXPECT_EQ(list.currentIndex, 0);
    engine->frames(3);
    EXPECT_EQ(active(), "Interface");
}

}  // namespace
