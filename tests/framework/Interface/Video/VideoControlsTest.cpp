/*
 * Checks how on-screen elements slide between a visible and a hidden position under pointer input
 * and idle time. Each test starts with a fresh engine, a bar placed by its RectTransform's
 * anchored position and a button placed by its plain transform. Input events are pushed first and
 * the engine is then stepped by frames or seconds, after which the positions and the showing flag
 * are read. Two tests empty the manager's list and call Show and Hide themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Interface/Video/VideoControlsManager.h"
#include "tests/support/TestEngine.h"

namespace kibo::test {
namespace {

using KiboUtils::Interface::Video::VideoControlElement;
using KiboUtils::Interface::Video::VideoControlsManager;

class VideoControlsTest : public ::testing::Test {
protected:
    VideoControlsTest() {
        Ref<SceneObject> canvas = SceneObject::create("Canvas");
        canvas->addComponent<Canvas>();
        bar = element(SceneObject::create("Bar", canvas.get()).get(), {0, 130, 0}, {0, -160, 0});
        bar->sceneObject().addComponent<RectTransform>()->setAnchoredPosition({0, 130});
        button = element(SceneObject::create("Back").get(), {-8, 4, 0}, {-8, 6, 0});
        button->transform().setPosition({-8, 4, 0});
        Ref<SceneObject> host = SceneObject::create("Controls");
        manager = host->addComponent<VideoControlsManager>();
        manager->elements = {Ref<VideoControlElement>(bar), Ref<VideoControlElement>(button)};
    }
    static VideoControlElement* element(SceneObject* o, Vec3 visible, Vec3 hidden) {
        auto* e = o->addComponent<VideoControlElement>();
        e->visiblePosition = visible;
        e->hiddenPosition = hidden;
        return e;
    }
    static void moveMouse(Vec2 to) {
        InputEvent e;
        e.type = InputEvent::Type::PointerMove;
        e.position = to;
        Input::push(e);
    }
    Vec2 barAt() const { return bar->sceneObject().getComponent<RectTransform>()->anchoredPosition(); }

    // Members are constructed before the constructor body runs, so the engine exists by the time
    // the scene objects are created.
    TestEngine t;
    VideoControlElement* bar = nullptr;
    VideoControlElement* button = nullptr;
    VideoControlsManager* manager = nullptr;
};

TEST_F(VideoControlsTest, PanelsSlideOutAfterFourIdleSecondsAndBackAtTheNextMovement) {
    moveMouse({100, 100});
    t.frames(2);
    t.seconds(3.9);
    EXPECT_TRUE(bar->showing);
    // The limit of 30 frames makes a bar that never hides fail the checks below instead of hanging
    // the test.
    for (int i = 0; i < 30 && bar->showing; ++i) t.frames(1);
    EXPECT_NEAR(Time::time(), 4.0, 0.05);
    EXPECT_FALSE(bar->showing);
    EXPECT_FALSE(button->showing);
    // The whole distance takes moveSpeed seconds.
    t.seconds(0.25);
    // Half of the way from 130 to -160 is -15. The tolerance of 12 units is about 0.02 s of
    // travel, since 290 units take 0.5 s.
    EXPECT_NEAR(barAt().y, -15, 12);
    t.seconds(0.3);
    EXPECT_FLOAT_EQ(barAt().y, -160);
    EXPECT_EQ(button->transform().position(), (Vec3{-8, 6, 0}));

    moveMouse({300, 200});
    t.frames(1);
    EXPECT_TRUE(bar->showing);
    t.seconds(0.6);
    EXPECT_FLOAT_EQ(barAt().y, 130);
    EXPECT_EQ(button->transform().position(), (Vec3{-8, 4, 0}));
}

TEST_F(VideoControlsTest, AHeldButtonKeepsThePanelsIn) {
    InputEvent down;
    down.type = InputEvent::Type::PointerDown;
    Input::push(down);
    // Six seconds is longer than the idle limit of four, so only the held button keeps the bar in.
    t.seconds(6);
    EXPECT_TRUE(bar->showing);
    InputEvent up;
    up.type = InputEvent::Type::PointerUp;
    Input::push(up);
    t.seconds(4.2);
    EXPECT_FALSE(bar->showing);
}

TEST_F(VideoControlsTest, ASlideStartedHalfWayTakesItsShareOfTheTime) {
    // With an empty list the manager has no element to drive, so only the direct calls below move
    // the bar.
    manager->elements.clear();
    bar->Hide(1.0f);
    t.seconds(0.5);
    bar->Show(1.0f);
    EXPECT_TRUE(bar->showing);
    // The bar turns back near -15 with 145 units to go, which takes 0.5 s at 290 units per second.
    // After 0.4 s it is still short of 130, after 0.55 s it has arrived.
    t.seconds(0.4);
    EXPECT_LT(barAt().y, 130);
    t.seconds(0.15);
    EXPECT_FLOAT_EQ(barAt().y, 130);
}

TEST_F(VideoControlsTest, EqualPositionsOrZeroSpeedLogTheErrorAndDoNotMove) {
    manager->elements.clear();
    button->hiddenPosition = button->visiblePosition;
    // This call has no distance to cover and the next one has no time to do it in; each logs the
    // error once.
    button->Hide(0.5f);
    bar->Hide(0.0f);
    t.seconds(1);
    EXPECT_EQ(t.count("Distance and/or time cannot be 0"), 2);
    EXPECT_EQ(button->transform().position(), (Vec3{-8, 4, 0}));
    EXPECT_FLOAT_EQ(barAt().y, 130);
    EXPECT_FALSE(bar->moving());
}

}  // namespace
}  // namespace kibo::test
