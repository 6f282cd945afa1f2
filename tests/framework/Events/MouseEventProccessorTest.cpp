/*
 * Checks how pointer input is turned into events for the object under the pointer. The cases
 * follow a press through release and click, then cover hit order, double clicks, hover, filtering
 * and the life of the shared processor. Hover events need captureMouseMouveEvents, which is off by
 * default, so tests set it before the first press. The processor remembers its last hit between
 * frames, which is why the order of moves and presses decides the expected logs.
 */
#include "tests/framework/Events/MouseEventFixture.h"

#include "engine/runtime/PointerCapture.h"
#include "framework/Events/SceneObjectExtension.h"

namespace KiboUtils::Events::test {
namespace {

class MouseEventProccessorTest : public MouseEventFixture {};

TEST_F(MouseEventProccessorTest, ATapGivesDownThenUpAndClickToTheObjectUnderThePointer) {
    object("button", {0, 0}, {1, 1});
    press({0, 0});
    EXPECT_EQ(take(), (Log{"button:DOWN"}));
    t.frames(3);  // holding: nothing without move events
    EXPECT_TRUE(take().empty());
    // Still inside the 1 by 1 box, so the small shift between press and release does not cost the
    // click.
    release({0.2f, 0.2f});
    EXPECT_EQ(take(), (Log{"button:UP", "button:CLICK"}));
    tap({3, 3});
    EXPECT_TRUE(take().empty());
    // peekInstance() does not create a processor, and this test never calls Instance(). A non-null
    // result shows that one was created by using the mouse components.
    ASSERT_NE(MouseEventProccessor::peekInstance(), nullptr);
    EXPECT_EQ(MouseEventProccessor::peekInstance()->sceneObject().name(), "MOUSE_EVENT_PROCCESSOR");
}

TEST_F(MouseEventProccessorTest, TheClickGoesToWhatIsUnderThePointerAtRelease) {
    object("A", {-2, 0}, {1, 1});
    object("B", {2, 0}, {1, 1});
    press({-2, 0});
    moveTo({0, 0});
    // No record of the pressed object is needed for a click: B gets UP and CLICK without a DOWN,
    // and A gets no UP.
    release({2, 0});
    EXPECT_EQ(take(), (Log{"A:DOWN", "B:UP", "B:CLICK"}));
}

TEST_F(MouseEventProccessorTest, HitOrderPrefersInteractiveObjectsThenLayerNumberThenOrder) {
    struct Case {
        const char* what;
        std::string layerA;
        int orderA;
        std::string layerB;
        int orderB;
        bool interactiveA;
        const char* winner;
    } cases[] = {
        {"non-interactive on top hides nothing", "Layer9", 50, "Layer1", 0, false, "B"},
        {"higher layer number wins over order", "Layer2", 0, "Layer1", 99, true, "A"},
        {"same layer: higher order", "Layer3", 1, "Layer3", 2, true, "B"},
        {"Default loses to any numbered layer", "Default", 100, "Layer0", 0, true, "B"},
        {"numbers are read from anywhere in the name", "12back", 0, "Layer3", 0, true, "A"},
        {"the first run of digits counts", "A1B2", 5, "Layer1", 4, true, "A"},
        {"renderer above none", "Layer1", 0, "", 0, true, "A"},
    };
    // Both boxes cover the origin, so only the ranking decides. For "A1B2" the number is 1, equal
    // to "Layer1", and order 5 then beats 4; for "12back" it is 12, which beats 3.
    for (const auto& c : cases) {
        kibo::SceneObject* a = object("A", {0, 0}, {1, 1}, c.interactiveA, c.layerA, c.orderA);
        kibo::SceneObject* b = object("B", {0.1f, 0}, {3, 3}, true, c.layerB, c.orderB);
        tap({0, 0});
        auto got = take();
        ASSERT_FALSE(got.empty()) << c.what;
        EXPECT_EQ(got.front(), std::string(c.winner) + ":DOWN") << c.what;
        // Removed at once, or this pair would still lie under the pointer in the next case.
        kibo::SceneObject::destroyNow(a);
        kibo::SceneObject::destroyNow(b);
    }
    // The value -1 is what puts "Default" below "Layer0", whatever the order within the layer.
    EXPECT_EQ(MouseEventProccessor::sortingLayerNumber("Default"), -1);
    EXPECT_EQ(MouseEventProccessor::sortingLayerNumber("UI99"), 99);
    try {
        MouseEventProccessor::sortingLayerNumber("Background");
        ADD_FAILURE() << "a layer name without digits is refused";
    } catch (const kibo::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Wrong sortingLayerName format: Background");
    }
}

TEST_F(MouseEventProccessorTest, InactiveHitsAndCapturedPointersGiveNothing) {
    kibo::SceneObject* o = object("button", {0, 0}, {1, 1});
    // The predicate gets screen coordinates, so this relies on world x = 0 projecting to a screen
    // x above 900. A different test screen size could let the tap through.
    kibo::PointerCaptureId id = kibo::PointerCapture::add([](kibo::Vec2 screen) { return screen.x > 900; });
    tap({0, 0});
    EXPECT_TRUE(take().empty());
    kibo::PointerCapture::remove(id);
    tap({0, 0});
    // DOWN, UP and CLICK return once the capture is removed, which shows that the capture alone
    // had blocked the first tap.
    EXPECT_EQ(take().size(), 3u);
    o->setActive(false);
    tap({0, 0});
    EXPECT_TRUE(take().empty());
}

TEST_F(MouseEventProccessorTest, DoubleClicksCountFromTheLastSingleClick) {
    kibo::SceneObject* o = object("card", {0, 0}, {1, 1});
    o->getComponent<MouseEventSystem>()->hasDoubleClick = true;
    std::vector<std::string> clicks;
    // Releases at 0, 0.3, 0.45 and 0.7 s after the first (steps of 0.05 s).
    int waits[] = {0, 4, 1, 3};  // each tap itself takes two frames
    for (int wait : waits) {
        t.frames(wait);
        tap({0, 0});
        for (const auto& e : take())
            if (e != "card:DOWN" && e != "card:UP") clicks.push_back(e);
    }
    // The window runs from the last single click. Releases at 0.3 and 0.45 s fall inside it and
    // count as double; the one at 0.7 s is outside and starts anew. Measured from the previous
    // click, the gap would be only 0.25 s and the last would be double too.
    EXPECT_EQ(clicks, (Log{"card:CLICK", "card:DOUBLE_CLICK", "card:DOUBLE_CLICK", "card:CLICK"}));
}

TEST_F(MouseEventProccessorTest, DisabledComponentsAreSkippedAndTheirSiblingsServed) {
    kibo::SceneObject* o = object("pair", {0, 0}, {1, 1});
    auto* second = o->addComponent<MouseEventSystem>();
    second->subscribe([this](kibo::SceneObject*, MouseEventType type) { log.push_back("second:" + toString(type)); });
    // Disables the first component, the one object() subscribed. The hit still goes to the same
    // object, where the second component receives everything.
    o->getComponent<MouseEventSystem>()->setEnabled(false);
    tap({0, 0});
    EXPECT_EQ(take(), (Log{"second:DOWN", "second:UP", "second:CLICK"}));
}

TEST_F(MouseEventProccessorTest, HoverEntersRepeatsOverAndExitsAsThePointerMoves) {
    object("A", {-2, 0}, {1, 1});
    object("B", {2, 0}, {1, 1});
    MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
    press({-2, 0});
    EXPECT_EQ(take(), (Log{"A:DOWN", "A:ENTER"}));
    t.frames(1);
    EXPECT_EQ(take(), (Log{"A:PRESSED", "A:OVER"}));
    moveTo({2, 0});
    // PRESSED goes to the object now under the pointer, before the hover change. Then the old
    // object gets EXIT ahead of the new one's ENTER.
    EXPECT_EQ(take(), (Log{"B:PRESSED", "A:EXIT", "B:ENTER"}));
    release({2, 0});
    EXPECT_EQ(take(), (Log{"B:UP", "B:CLICK", "B:OVER"}));
    // With the finger lifted nothing changes, even far away.
    moveTo({0, 3});
    EXPECT_TRUE(take().empty());
    // Hover is updated only while the pointer is down, so B stays entered after the move away. The
    // next press, on empty space, delivers the overdue EXIT and clears the last hit.
    EXPECT_TRUE(MouseEventProccessor::Instance()->lastHit()->entered());
    press({0, 3});
    EXPECT_EQ(take(), (Log{"B:EXIT"}));
    EXPECT_EQ(MouseEventProccessor::Instance()->lastHit(), nullptr);
}

TEST_F(MouseEventProccessorTest, WithCaptureOffNothingIsProducedAndHoverIsFrozen) {
    object("A", {0, 0}, {1, 1});
    MouseEventProccessor* p = MouseEventProccessor::Instance();
    p->captureMouseMouveEvents = true;
    press({0, 0});
    // Discards DOWN and ENTER from the press, so that the later empty check covers only the time
    // with capture off.
    take();
    p->captureEvents(false);
    EXPECT_TRUE(t.logged("Setting captureEvents to: False"));
    moveTo({3, 3});
    release({3, 3});
    tap({0, 0});
    EXPECT_TRUE(take().empty());
    // The pointer left A while capture was off, yet no EXIT was produced and A still counts as
    // entered.
    EXPECT_TRUE(p->lastHit()->entered());
    p->captureEvents(true);
    EXPECT_TRUE(t.logged("Setting captureEvents to: True"));
}

TEST_F(MouseEventProccessorTest, TheFilterKeepsEventsFromAComponentButNotTheExitOntoNothing) {
    kibo::SceneObject* a = object("A", {-2, 0}, {1, 1});
    object("B", {2, 0}, {1, 1});
    MouseEventProccessor* p = MouseEventProccessor::Instance();
    p->captureMouseMouveEvents = true;
    press({-2, 0});
    EXPECT_EQ(take(), (Log{"A:DOWN", "A:ENTER"}));
    kibo::Component* blocked = a->getComponent<MouseEventSystem>();
    // Returning true lets the event through. The test is made per recipient, so when the pointer
    // moves from A to B, A's EXIT is dropped while B's ENTER arrives.
    p->MouseEventFilter([blocked](kibo::Component* target) { return target != blocked; });
    EXPECT_TRUE(t.logged("Adding mouse event filter, make sure to un-set this when done!"));
    t.frames(1);
    EXPECT_TRUE(take().empty());  // PRESSED and OVER filtered
    moveTo({2, 0});
    EXPECT_EQ(take(), (Log{"B:PRESSED", "B:ENTER"}));  // A's EXIT filtered
    moveTo({-2, 0});
    EXPECT_EQ(take(), (Log{"B:EXIT"}));  // A's PRESSED and ENTER filtered
    moveTo({0, 3});
    EXPECT_EQ(take(), (Log{"A:EXIT"}));  // onto nothing: straight to the component
    release({0, 3});
    // Null removes the filter, whose lambda holds a raw pointer to A's component.
    p->MouseEventFilter(nullptr);
}

TEST_F(MouseEventProccessorTest, ComponentsWithoutColliderWarnAndTheProcessorComesBackWithDefaults) {
    auto bare = kibo::SceneObject::create("bare");
    auto* events = SceneObjectExtension::GetOrAddComponent<MouseEventSystem>(*bare);
    EXPECT_EQ(SceneObjectExtension::GetOrAddComponent<MouseEventSystem>(*bare), events);
    // A missing collider is only logged: the component stays usable, with a null spriteCollider()
    // and its own object as the target.
    EXPECT_TRUE(t.logged("2D Collider not found(bare)!"));
    EXPECT_EQ(events->spriteCollider(), nullptr);
    EXPECT_EQ(events->actualTarget(), bare.get());

    MouseEventProccessor* p = MouseEventProccessor::Instance();
    p->captureMouseMouveEvents = true;
    p->captureEvents(false);
    // Destroying the host object also clears the shared instance, so p must not be used
    // afterwards. The next Instance() call builds a new processor, and none of the settings
    // changed above carry over.
    kibo::SceneObject::destroyNow(&p->sceneObject());
    EXPECT_EQ(MouseEventProccessor::peekInstance(), nullptr);
    MouseEventProccessor* fresh = MouseEventProccessor::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->captureEvents());
    EXPECT_FALSE(fresh->captureMouseMouveEvents);
    EXPECT_FALSE(static_cast<bool>(fresh->MouseEventFilter()));
}

TEST_F(MouseEventProccessorTest, TouchesWorkLikeThePrimaryButton) {
    object("button", {0, 0}, {1, 1});
    kibo::InputEvent e;
    e.type = kibo::InputEvent::Type::TouchDown;
    // A non-zero finger shows that touches are not limited to the first one. The same event object
    // is reused for TouchUp, so finger and position match.
    e.finger = 3;
    e.position = kibo::worldToScreen({0, 0});
    kibo::Input::push(e);
    t.frames(1);
    e.type = kibo::InputEvent::Type::TouchUp;
    kibo::Input::push(e);
    t.frames(1);
    EXPECT_EQ(take(), (Log{"button:DOWN", "button:UP", "button:CLICK"}));
}

}  // namespace
}  // namespace KiboUtils::Events::test
