/*
 * Checks how scene objects become lesson and game elements, and how such elements are compared
 * with play list actions. The first two tests load small scenes and look at the components found
 * after the start: CapButtonResolver numbers the children of a group, while an Element with
 * tryToResolve reads its own name. The last two work without a scene, on an Element's metadata
 * comparison and on the copying of a CapitolList.
 */
#include "framework/Interface/InterfacePlayList/CapButtonResolver.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "framework/Interface/CapitolInterface/Element.h"
#include "framework/Interface/InterfacePlayList/InterfaceAction.h"
#include "tests/framework/Interface/InterfaceFixture.h"

using namespace KiboUtils::Interface;
using namespace KiboUtils::Interface::test;
using CapitolInterface::CapElementType;
using CapitolInterface::Element;

namespace {

class CapButtonResolverTest : public InterfaceFixture {};

// Odd names become lessons and even names games, two to a pair: "5" is lesson 3, (5 + 1) / 2, and
// "4" is game 2, 4 / 2. The position among the siblings plays no part.
TEST_F(CapButtonResolverTest, NumberedChildrenBecomeLessonGamePairsInNumberOrder) {
    // Out of order on purpose; "title" is no number and stays as it is.
    scene("Figures", R"({"objects":[{"name":"Group","components":[{"type":"CapButtonResolver"}],"children":[
        {"name":"4"},{"name":"title"},{"name":"1"},{"name":"6"},{"name":"2"},{"name":"5"},{"name":"3"}]}]})");
    start("Figures");
    kibo::SceneObject* group = find("Group");
    // The resolver is gone from the group once it has done its work; the elements it added stay.
    EXPECT_FALSE(group->getComponent<InterfacePlayList::CapButtonResolver>());
    EXPECT_FALSE(find("Group/title")->getComponent<Element>());
    struct Expected {
        const char* name;
        CapElementType type;
        int id;
    };
    for (const Expected& e : {Expected{"1", CapElementType::LESSON, 1}, Expected{"2", CapElementType::GAME, 1},
                              Expected{"3", CapElementType::LESSON, 2}, Expected{"4", CapElementType::GAME, 2},
                              Expected{"5", CapElementType::LESSON, 3}, Expected{"6", CapElementType::GAME, 3}}) {
        kibo::SceneObject* child = group->findChild(e.name);
        auto* element = child->getComponent<Element>();
        ASSERT_TRUE(element) << e.name;
        EXPECT_EQ(element->getElementType(), e.type) << e.name;
        EXPECT_EQ(element->getElementID(), e.id) << e.name;
        const bool lesson = e.type == CapElementType::LESSON;
        // The collider shape follows the kind: a box for a lesson, a circle for a game, and not
        // both.
        EXPECT_EQ(child->getComponent<kibo::BoxCollider2D>() != nullptr, lesson) << e.name;
        EXPECT_EQ(child->getComponent<kibo::CircleCollider2D>() != nullptr, !lesson) << e.name;
    }
    // The log lists the children by number although the scene holds them as 4, 1, 6, 2, 5, 3.
    EXPECT_TRUE(t->logged("Chapter figures of Group: 1, 2, 3, 4, 5, 6"));
}

// Words in the name give the kind and its last digits the number; what the name does not tell
// stays as configured. "gameX" has no number and keeps ElementID 7, and "other5" has no known
// word, so it keeps GAME, takes 5 and gets no collider.
TEST_F(CapButtonResolverTest, ElementsResolveTheirKindAndNumberFromTheirNameOnce) {
    scene("Names", R"({"objects":[
        {"name":"Lesson2","components":[{"type":"Element","tryToResolve":true}]},
        {"name":"JOC3","components":[{"type":"Element","tryToResolve":true}]},
        {"name":"part_game4","components":[{"type":"Element","tryToResolve":true}]},
        {"name":"gameX","components":[{"type":"Element","tryToResolve":true,"ElementID":7}]},
        {"name":"other5","components":[{"type":"Element","elementType":"GAME","tryToResolve":true}]}]})");
    start("Names");
    struct Expected {
        const char* name;
        CapElementType type;
        int id;
        bool box, circle;
    };
    // "part_game4" matches both kinds: it ends up as a game but receives both colliders.
    for (const Expected& e : {Expected{"Lesson2", CapElementType::LESSON, 2, true, false},
                              Expected{"JOC3", CapElementType::GAME, 3, false, true},
                              Expected{"part_game4", CapElementType::GAME, 4, true, true},
                              Expected{"gameX", CapElementType::GAME, 7, false, true},
                              Expected{"other5", CapElementType::GAME, 5, false, false}}) {
        kibo::SceneObject* o = find(e.name);
        auto* element = o->getComponent<Element>();
        EXPECT_EQ(element->getElementType(), e.type) << e.name;
        EXPECT_EQ(element->getElementID(), e.id) << e.name;
        // Clearing the flag is what keeps the name from being resolved a second time.
        EXPECT_FALSE(element->tryToResolve) << e.name;
        // Counting the colliders, rather than asking for one, would also show a duplicate.
        EXPECT_EQ(o->getComponents<kibo::BoxCollider2D>().size(), e.box ? 1u : 0u) << e.name;
        EXPECT_EQ(o->getComponents<kibo::CircleCollider2D>().size(), e.circle ? 1u : 0u) << e.name;
    }
}

TEST(ElementTest, SameMetadataNeedsTheSameNumberAndKind) {
    Element a;
    a.type = CapElementType::GAME;
    a.ElementID = 2;
    InterfacePlayList::InterfaceAction game(InterfacePlayList::ActionType::GAME, "cap1game2");
    InterfacePlayList::InterfaceAction lesson(InterfacePlayList::ActionType::MOVIE, "cap1part2", InterfacePlayList::ActionSubType::PART);
    // The parsed element is a temporary that lives until the end of the statement, long enough for
    // the raw pointer passed here.
    EXPECT_TRUE(a.isSameElementMetadata(game.parseName().get()));
    // Both have the number 2, so the kind alone makes the difference.
    EXPECT_FALSE(a.isSameElementMetadata(lesson.parseName().get()));
    // Null is an ordinary input here, as parseName gives it for actions without an element.
    EXPECT_FALSE(a.isSameElementMetadata(nullptr));
}

TEST(CapitolListTest, CloneMakesNewActionsWithTheSameValues) {
    InterfacePlayList::CapitolList list(2);
    list.elements[0] = {InterfacePlayList::ActionType::MOVIE, "cap1part1", InterfacePlayList::ActionSubType::PART};
    list.elements[1] = {InterfacePlayList::ActionType::GAME, "cap1game1", InterfacePlayList::ActionSubType::GAME_DIFICULTY};
    list.elements[0].parseName();  // gives the original a parser of its own
    InterfacePlayList::CapitolList copy = list.Clone();
    ASSERT_EQ(copy.elements.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(copy.elements[i].toString(), list.elements[i].toString());
        EXPECT_NE(&copy.elements[i], &list.elements[i]);
    }
    // The copy starts without a parser although the original has one, so the two do not share
    // parsing state.
    EXPECT_FALSE(copy.elements[0]._parser);
    // A change to the copy must not reach the original's strings.
    copy.elements[1].target = "changed";
    EXPECT_EQ(list.elements[1].target, "cap1game1");
}

}  // namespace
