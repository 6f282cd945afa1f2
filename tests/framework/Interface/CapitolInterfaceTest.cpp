/*
 * Plays through the way from the main interface to a chapter and on to its lessons and games, by
 * taps and keys on loaded scenes. The chosen chapter and the position in it live in ActionList's
 * static state: a chapter button or openChapter sets them, the chapter scene reads them when it
 * starts, and Play or a double tap writes the chosen element back before navigating. Later tests
 * cover the ways this can fail, where the child must end up on a screen that still answers.
 */
#include "framework/Interface/CapitolInterface/CapitolInterface.h"

#include "framework/Interface/CapitolInterface/Element.h"
#include "tests/framework/Interface/InterfaceFixture.h"

using namespace KiboUtils::Interface;
using namespace KiboUtils::Interface::test;
using CapitolInterface::CapElementType;
using CapitolInterface::Element;

namespace {

// Figures of a chapter group: name, kind, number and x position.
std::string figure(const std::string& name, const char* kind, int id, float x) {
    // The position is the centre of a 1.5 wide box, so a tap at the object's position hits it.
    return R"({"name":")" + name + R"(","position":[)" + std::to_string(x) +
           R"(,0,0],"components":[{"type":"BoxCollider2D","size":[1.5,1.5]},{"type":"Element","elementType":")" + kind +
           R"(","ElementID":)" + std::to_string(id) + "}]}";
}

// Builds both interface scenes and three chapters. List c - 1 belongs to group "Cap" + c, and its
// actions 0, 1 and 2 match the figures L1, L2 and G1.
class CapitolInterfaceTest : public InterfaceFixture {
protected:
    CapitolInterfaceTest() {
        scene("Interface", R"({"objects":[
            {"name":"Main","components":[{"type":"MainInterface","hasIntro":false}]},
            {"name":"cap1","position":[-4,0,0],"components":[{"type":"SpriteRenderer"},{"type":"BoxCollider2D","size":[2,2]},{"type":"CapButton"}]},
            {"name":"cap3","position":[0,0,0],"components":[{"type":"SpriteRenderer"},{"type":"BoxCollider2D","size":[2,2]},{"type":"CapButton"}]},
            {"name":"capX","position":[4,0,0],"components":[{"type":"SpriteRenderer"},{"type":"BoxCollider2D","size":[2,2]},{"type":"CapButton"}]},
            {"name":"intro","position":[0,3,0],"components":[{"type":"SpriteRenderer"},{"type":"BoxCollider2D","size":[2,2]},{"type":"CapButton"}]}]})");
        // Each group starts with a comma because the text is appended after the Indicator object
        // in the same array.
        std::string groups;
        for (int c = 1; c <= 3; ++c) {
            // The groups start inactive, and the interface shows the one of the current chapter.
            // Figure names repeat between groups, so tests address them by path, such as
            // "Cap2/L2". Title carries no Element.
            groups += R"(,{"name":"Cap)" + std::to_string(c) + R"(","active":false,"children":[)" + figure("L1", "LESSON", 1, -4) +
                      "," + figure("L2", "LESSON", 2, -1) + "," + figure("G1", "GAME", 1, 2) + R"(,{"name":"Title"}]})";
        }
        scene("Interface_Capitol", R"({"objects":[
            {"name":"UI","components":[{"type":"CapitolInterface","backButton":"Back","playButton":"Play","indicator":"Indicator",
              "capitols":["Cap1","Cap2","Cap3"],"skipNoneVisual":true}]},
            {"name":"Back","position":[-6,4,0],"components":[{"type":"BoxCollider2D","size":[1,1]}]},
            {"name":"Play","position":[6,-4,0],"components":[{"type":"BoxCollider2D","size":[1,1]}]},
            {"name":"Indicator","position":[0,-3,0],"components":[{"type":"InterfaceIndicator","indicators":["Indicator/Lesson","Indicator/Game"]}],
             "children":[{"name":"Lesson","active":false},{"name":"Game","active":false}]})" +
                                       groups + "]}");
        for (const char* name : {"VideoPlayer", "cap1game1", "cap3game1", "DifficultySelector"}) emptyScene(name);
        for (int c = 1; c <= 3; ++c)
            chapter({{ActionType::MOVIE, "cap" + std::to_string(c) + "part1", ActionSubType::PART},
                     {ActionType::MOVIE, "cap" + std::to_string(c) + "part2", ActionSubType::PART},
                     {ActionType::GAME, "cap" + std::to_string(c) + "game1"}});
    }
    CapitolInterface::CapitolInterface* ui() const { return find("UI")->getComponent<CapitolInterface::CapitolInterface>(); }
    kibo::Vec3 indicatorAt() const { return find("Indicator")->transform().position(); }
    bool marker(const char* name) const { return find(std::string("Indicator/") + name)->activeSelf(); }
    // The state must be set before the scene starts, since the interface places its indicator from
    // it. The index must name an existing chapter, as it is used to subscript the list.
    void openChapter(int index, int currentIndex) {
        ActionList::currentChapterIndex = index;
        ActionList::chapters()[static_cast<std::size_t>(index)]->currentIndex = currentIndex;
        start("Interface_Capitol");
    }
};

TEST_F(CapitolInterfaceTest, TappingCap3ChoosesTheThirdChapterFromItsStartAndShowsItsGroup) {
    // Leaves the chapter at its game, so the return to 0 after the tap is visible.
    ActionList::chapters()[2]->currentIndex = 2;
    start("Interface");
    EXPECT_EQ(ActionList::currentChapterIndex, -1);
    // The name decides, not the place: "cap3" is the second button in the scene but selects index
    // 2, 3 - 1.
    tap("cap3");
    waitFor("Interface_Capitol");
    EXPECT_EQ(ActionList::currentChapterIndex, 2);
    EXPECT_EQ(ActionList::chapters()[2]->currentIndex, 0);
    EXPECT_TRUE(find("Cap3")->activeSelf());
    EXPECT_FALSE(find("Cap1")->activeSelf());
    // Two lessons and one game; Title is not counted.
    ASSERT_EQ(ui()->currentCapitolElements().size(), 3u);
    EXPECT_EQ(ui()->lessonElements.size(), 2u);
    EXPECT_EQ(ui()->gameElements.size(), 1u);
    // The list is at its first lesson, so the indicator is on it.
    EXPECT_EQ(ui()->ActiveELement(), find("Cap3/L1")->getComponent<Element>());
    EXPECT_EQ(indicatorAt().x, -4.0f);
    EXPECT_TRUE(marker("Lesson"));
    EXPECT_FALSE(marker("Game"));
}

TEST_F(CapitolInterfaceTest, ABadlyNamedChapterButtonOpensNothingAndTapsBesideButtonsDoNothing) {
    start("Interface");
    tap("capX");
    // Clear of the buttons: the nearest, capX, reaches from 3 to 5 in x and from -1 to 1 in y.
    tapAt({7, -4});
    t->frames(5);
    EXPECT_EQ(active(), "Interface");
    EXPECT_EQ(ActionList::currentChapterIndex, -1);
    EXPECT_TRUE(t->logged("Chapter button \"capX\" is not named cap followed by the chapter number."));
}

TEST_F(CapitolInterfaceTest, TheIndicatorStartsOnTheElementOfTheCurrentAction) {
    struct Case {
        int currentIndex;
        const char* expected;
        bool game;
    };
    // 7 is past the three actions and is treated as the last one, the game.
    for (const Case& c : {Case{1, "Cap2/L2", false}, Case{2, "Cap2/G1", true}, Case{7, "Cap2/G1", true}}) {
        openChapter(1, c.currentIndex);
        EXPECT_EQ(ui()->ActiveELement(), find(c.expected)->getComponent<Element>()) << c.currentIndex;
        EXPECT_EQ(indicatorAt().x, find(c.expected)->transform().position().x) << c.currentIndex;
        EXPECT_EQ(marker("Game"), c.game) << c.currentIndex;
        EXPECT_EQ(marker("Lesson"), !c.game) << c.currentIndex;
    }
}

TEST_F(CapitolInterfaceTest, NonVisualActionsAreSkippedToTheNextVisibleOne) {
    // Drops the fixture's chapters so that the new one gets index 0, the one shown by Cap1.
    ActionList::ResetAll();
    chapter({{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
             {ActionType::MOVIE, "cap1sound", ActionSubType::NON_VISUAL},
             {ActionType::GAME, "cap1game1"}});
    // Action 1 is NON_VISUAL and has no figure to stand on. With skipNoneVisual set in the scene,
    // the list itself moves on to 2, not just the indicator.
    openChapter(0, 1);
    EXPECT_EQ(ActionList::chapters()[0]->currentIndex, 2);
    EXPECT_EQ(ui()->ActiveELement(), find("Cap1/G1")->getComponent<Element>());
}

TEST_F(CapitolInterfaceTest, ASingleTapMovesTheIndicatorAndASecondTapStartsTheGame) {
    openChapter(0, 0);
    tap("Cap1/G1");
    // Few enough frames for the next tap to count as the second half of a double tap.
    t->frames(3);
    EXPECT_EQ(active(), "Interface_Capitol");
    EXPECT_EQ(indicatorAt().x, 2.0f);
    EXPECT_TRUE(marker("Game"));
    EXPECT_FALSE(marker("Lesson"));
    tap("Cap1/G1");
    waitFor("cap1game1");
    // The list started at 0; starting the game by tap moved it to that game's action.
    EXPECT_EQ(ActionList::chapters()[0]->currentIndex, 2);
}

TEST_F(CapitolInterfaceTest, PlayStartsTheIndicatedLessonAsAVideoWithItsControls) {
    openChapter(0, 0);
    tap("Cap1/L2");
    t->seconds(1);  // no double tap
    tap("Play");
    waitFor("VideoPlayer");
    // The list follows the indicated element, L2, so after the video it goes on from there.
    EXPECT_EQ(ActionList::chapters()[0]->currentIndex, 1);
    ASSERT_TRUE(Video::MovieConfig::lastInstance);
    EXPECT_EQ(Video::MovieConfig::lastInstance->targetMovie, "cap1part2.mp4");
    EXPECT_TRUE(Video::MovieConfig::lastInstance->showControlUI);
    EXPECT_TRUE(Video::MovieConfig::lastInstance->useActionListForNavigation);
}

TEST_F(CapitolInterfaceTest, BackButtonAndRepeatedBackKeysReturnToTheMainInterface) {
    openChapter(0, 0);
    tap("Back");
    waitFor("Interface");
    EXPECT_EQ(ActionList::currentChapterIndex, -1);
    tap("cap1");
    waitFor("Interface_Capitol");
    // Presses in quick succession, some perhaps arriving while the scene is already changing, must
    // still end in the main interface.
    for (int i = 0; i < 4; ++i) key(kibo::KeyCode::Escape);
    waitFor("Interface");
}

TEST_F(CapitolInterfaceTest, AMissingGameSceneLeavesTheChildOnTheChapterInterfaceWithAnError) {
    ActionList::ResetAll();
    // The target ends in 1, so it matches the figure G1, but no scene of that name was written.
    chapter({{ActionType::MOVIE, "cap1part1", ActionSubType::PART}, {ActionType::GAME, "cap9game1"}});
    openChapter(0, 1);
    tap("Cap1/G1");
    t->frames(3);
    tap("Play");
    t->frames(5);
    EXPECT_EQ(active(), "Interface_Capitol");
    EXPECT_TRUE(t->logged("Could not open scene cap9game1: there is no scene of that name; going back to Interface_Capitol."));
    // The failed attempt must not leave the navigator in its loading state; the Back tap below
    // then shows that navigation still works.
    EXPECT_FALSE(Navigation::Navigator::getInstance().isLoading());
    // The screen still answers.
    tap("Back");
    waitFor("Interface");
}

TEST_F(CapitolInterfaceTest, AGameSceneThatFailsToLoadBehindTheLoadingScreenBringsTheChildToTheChapterInterface) {
    // Replaces the fixture's empty scene. The file exists, so the failure comes from the
    // unregistered component during loading and not from a missing scene as in the test before.
    scene("cap1game1", R"({"objects":[{"name":"Broken","components":[{"type":"NoSuchComponent"}]}]})");
    ActionList::currentChapterIndex = 0;
    // ProccessAction(true) steps from 1 to 2, the game, before it navigates.
    ActionList::chapters()[0]->currentIndex = 1;
    // From the video player, where the play list moves on to the game after a lesson.
    start("VideoPlayer");
    useLoadingScreen();
    ActionList::chapters()[0]->ProccessAction(true);
    waitFor("Interface_Capitol");
    EXPECT_TRUE(t->logged("Could not open scene cap1game1: Scene 'cap1game1' couldn't be loaded:"));
    EXPECT_EQ(ui()->ActiveELement(), find("Cap1/G1")->getComponent<Element>());
    // And from the chapter interface itself: the child stays there and can go on.
    tap("Play");
    waitFor("Interface_Capitol");
    // The chapter interface may still be active when the wait above looks, so the second failed
    // load gets time to finish before the checks.
    t->seconds(2);
    EXPECT_EQ(active(), "Interface_Capitol");
    // One error for each of the two attempts, without repeats.
    EXPECT_EQ(t->count("Could not open scene cap1game1"), 2);
    tap("Back");
    waitFor("Interface");
}

TEST_F(CapitolInterfaceTest, AChapterWithoutAGroupGoesBackToTheMainInterface) {
    // Set directly because openChapter would subscript a chapter that does not exist. Index 6 is
    // reported as chapter 7.
    ActionList::currentChapterIndex = 6;
    start("Interface_Capitol");
    waitFor("Interface");
    EXPECT_TRUE(t->logged("The chapter interface has no group for chapter 7; back to the main interface."));
}

TEST_F(CapitolInterfaceTest, PlayWithAnElementTheListDoesNotKnowIsRefusedWithAnError) {
    ActionList::ResetAll();
    // The group shows a game figure, but the list holds two lessons, so G1 can be indicated and
    // not be found.
    chapter({{ActionType::MOVIE, "cap1part1", ActionSubType::PART}, {ActionType::MOVIE, "cap1part2", ActionSubType::PART}});
    openChapter(0, 0);
    tap("Cap1/G1");
    t->seconds(1);
    tap("Play");
    t->frames(3);
    EXPECT_EQ(active(), "Interface_Capitol");
    // The lookup error ends as a log entry with the figure's path added, and the interface stays
    // open.
    EXPECT_TRUE(t->logged("Could not find action with same definition as element! (Cap1/G1)"));
}

}  // namespace
