/*
 * Feeds input events to widgets on a 1920x1080 screen and checks which widget reacts, what it
 * reports, and where it is drawn. The fixture's helpers build elements under a canvas and turn
 * each pointer or key event into its own engine frame, so a press has been handled before its
 * release arrives. Positions are screen pixels with y growing upwards, and at this screen size one
 * canvas unit is one pixel. Later tests leave that simple case for other screen sizes, a
 * letterboxed camera and a canvas placed in the world.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/PointerCapture.h"
#include "engine/runtime/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/Drawing.h"
#include "tests/support/TestEngine.h"

using namespace kibo;

namespace {

class WidgetTest : public ::testing::Test {
protected:
    // The members declared further down are initialised before this body runs, so the engine is
    // ready for the camera and the canvas created here.
    WidgetTest() {
        test::makeScreen(1920, 1080);
        canvas = makeCanvas("Canvas", 0);
    }

    Canvas* makeCanvas(const std::string& name, int order) {
        Ref<SceneObject> o = SceneObject::create(name);
        auto* c = o->addComponent<Canvas>();
        c->setSortingOrder(order);
        // The local Ref ends with the call, so the returned pointer relies on the scene to keep
        // the object alive.
        return c;
    }
    // An element of `size` whose centre is `offset` from its parent's centre.
    SceneObject* element(const std::string& name, SceneObject& parent, Vec2 offset, Vec2 size, bool image = true) {
        Ref<SceneObject> o = SceneObject::create(name, &parent);
        auto* rt = o->addComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->setAnchoredPosition(offset);
        // The image gives the element something to draw and a target for the pointer. Holders of a
        // text pass false, so that no image covers what lies behind them.
        if (image) o->addComponent<Image>();
        return o.get();
    }
    // At the default place and size the button covers x 860 to 1060 and y 490 to 590. The image
    // that element adds is what the pointer hits.
    Button* button(const std::string& name, SceneObject& parent, Vec2 offset = {0, 0}, Vec2 size = {200, 100}) {
        return element(name, parent, offset, size)->addComponent<Button>();
    }
    void move(Vec2 p) { push(InputEvent::Type::PointerMove, p); }
    void down(Vec2 p) { push(InputEvent::Type::PointerDown, p); }
    void up(Vec2 p) { push(InputEvent::Type::PointerUp, p); }
    void tap(Vec2 p) {
        down(p);
        up(p);
    }
    // Queues the event and steps one frame to have it handled, so checks can follow the call
    // directly.
    void push(InputEvent::Type type, Vec2 p) {
        InputEvent e;
        e.type = type;
        e.position = p;
        Input::push(e);
        t.frames(1);
    }
    // Press and release take one frame each, as they do for the pointer.
    void key(KeyCode k) {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = k;
        Input::push(e);
        e.type = InputEvent::Type::KeyUp;
        t.frames(1);
        Input::push(e);
        t.frames(1);
    }
    // The whole string arrives as one event, so a field reports one change for it, not one per
    // letter.
    void type(const std::string& text) {
        InputEvent e;
        e.type = InputEvent::Type::Text;
        e.text = text;
        Input::push(e);
        t.frames(1);
    }

    test::TestEngine t;
    Canvas* canvas = nullptr;
    static constexpr Vec2 kCentre{960, 540};
};

TEST_F(WidgetTest, ClickNeedsPressAndReleaseOnTheButton) {
    Button* b = button("Ok", canvas->sceneObject());
    int clicks = 0;
    b->onClick.subscribe([&] { ++clicks; });
    tap(kCentre);
    EXPECT_EQ(clicks, 1);
    // A click needs both halves on the same button. Here the release is outside, and in the next
    // pair the press is.
    down(kCentre);
    up({100, 100});  // released outside
    EXPECT_EQ(clicks, 1);
    down({100, 100});
    up(kCentre);  // pressed outside
    EXPECT_EQ(clicks, 1);
    b->interactable = false;
    tap(kCentre);
    EXPECT_EQ(clicks, 1);
    // Made interactable again first, so the last tap can fail to click just because the object is
    // inactive.
    b->interactable = true;
    b->sceneObject().setActive(false);
    tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ButtonShowsItsStateWithoutChangingItsColour) {
    Button* b = button("Ok", canvas->sceneObject());
    Image* image = b->getComponent<Image>();
    image->setColor({1, 1, 1, 1});
    EXPECT_EQ(test::pixelAt(960, 540)[0], 255);
    down(kCentre);
    EXPECT_NEAR(test::pixelAt(960, 540)[0], 199, 1);  // pressed
    up(kCentre);
    b->interactable = false;
    // The look follows the state when a frame runs, so a step is needed after setting the flag
    // directly.
    t.frames(1);
    EXPECT_NEAR(test::pixelAt(960, 540)[0], 100, 2);  // disabled: dimmer and half transparent over black
    // The state's tint is applied on top while drawing. Code that reads the image's colour
    // therefore still gets its own white.
    EXPECT_EQ(image->color(), (Color{1, 1, 1, 1}));
}

TEST_F(WidgetTest, WidgetsTakeThePointerBeforeTheScene) {
    button("Ok", canvas->sceneObject());
    // This question is about a position and needs no press; pointerCaptured below depends on where
    // the current press began.
    EXPECT_TRUE(PointerCapture::capturesPointer(kCentre));
    EXPECT_FALSE(PointerCapture::capturesPointer({100, 100}));
    down(kCentre);
    EXPECT_TRUE(EventSystem::current()->pointerCaptured());
    EXPECT_TRUE(EventSystem::current()->isPointerOverGameObject());
    up(kCentre);
    // The scene must get the pointer back after the release, once another frame has passed.
    t.frames(1);
    EXPECT_FALSE(EventSystem::current()->pointerCaptured());
    down({100, 100});
    EXPECT_FALSE(EventSystem::current()->pointerCaptured());
    // A graphic that is not a pointer target lets the pointer through.
    canvas->sceneObject().findChild("Ok")->getComponent<Image>()->raycastTarget = false;
    EXPECT_FALSE(PointerCapture::capturesPointer(kCentre));
}

TEST_F(WidgetTest, TheFrontmostElementGetsThePress) {
    Button* back = button("Back", canvas->sceneObject());
    Button* front = button("Front", canvas->sceneObject());  // a later sibling is in front
    Canvas* over = makeCanvas("Over", 5);
    Button* top = button("Top", over->sceneObject(), {150, 0});
    int b = 0, f = 0, o = 0;
    back->onClick.subscribe([&] { ++b; });
    front->onClick.subscribe([&] { ++f; });
    top->onClick.subscribe([&] { ++o; });
    // The centre lies in Back and Front but outside Top, whose left edge is at 1110 - 100 = 1010.
    // Front is the later sibling, so it takes the press and Back hears nothing.
    tap(kCentre);
    tap({1080, 540});  // inside both, the higher canvas order wins
    EXPECT_EQ(b, 0);
    EXPECT_EQ(f, 1);
    EXPECT_EQ(o, 1);
}

TEST_F(WidgetTest, SliderFollowsPressAndDrag) {
    SceneObject* track = element("Volume", canvas->sceneObject(), {0, 0}, {400, 40});
    auto* slider = track->addComponent<Slider>();
    // The fill has no size of its own; the slider stretches it by moving its right anchor, which
    // is why the test reads anchorMax.
    SceneObject* fill = element("Fill", *track, {0, 0}, {0, 0});
    slider->fillRect = Ref<RectTransform>(fill->getComponent<RectTransform>());
    std::vector<float> changes;
    slider->onValueChanged.subscribe([&](float v) { changes.push_back(v); });
    // (860 - 760) / 400 = 0.25. The press sets the value at once, without waiting for a drag.
    down({860, 540});  // a quarter along 760..1160
    EXPECT_NEAR(slider->value(), 0.25, 1e-4);
    // The drag goes on although the pointer has left the track, and the value is held at the
    // maximum.
    move({1300, 545});  // dragging beyond the end
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_FLOAT_EQ(fill->getComponent<RectTransform>()->anchorMax.x, 1);
    up({1300, 545});
    move({760, 540});  // no longer pressed
    EXPECT_FLOAT_EQ(slider->value(), 1);
    // Two changes, two calls: neither the release nor the later movement reports anything.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f}));
    nlohmann::json state;
    slider->describeState(state);
    EXPECT_EQ(state["value"], 1.0);

    slider->wholeNumbers = true;
    slider->setMaxValue(10);
    // Rounded to the nearest whole number, 3.6 becomes 4; then -2 is clamped to the minimum, 0.
    slider->setValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    slider->setValue(-2);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->setValueWithoutNotify(7);
    // The last report is still the 0 from before, since setting 7 without notice must not reach
    // subscribers.
    EXPECT_EQ(changes.back(), 0);
}

TEST_F(WidgetTest, InputFieldTakesTypedTextUntilTheEditEnds) {
    SceneObject* box = element("Page", canvas->sceneObject(), {0, 0}, {300, 60});
    auto* field = box->addComponent<InputField>();
    SceneObject* label = element("Text", *box, {0, 0}, {300, 60}, false);
    field->textComponent = Ref<Text>(label->addComponent<Text>());
    field->contentType = ContentType::IntegerNumber;
    field->characterLimit = 3;
    SceneObject* hint = element("Placeholder", *box, {0, 0}, {300, 60}, false);
    field->placeholder = Ref<Graphic>(hint->addComponent<Text>());
    std::vector<std::string> ended, changed;
    field->onEndEdit.subscribe([&](const std::string& s) { ended.push_back(s); });
    field->onValueChanged.subscribe([&](const std::string& s) { changed.push_back(s); });

    // Text typed before the field has the focus is dropped and not kept for later.
    type("5");  // not focused yet
    EXPECT_EQ(field->text(), "");
    tap(kCentre);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), box);
    // Focus alone does not hide the placeholder; it goes once there is text.
    EXPECT_TRUE(hint->activeSelf());
    // The letter is refused by the integer type and the limit of 3 cuts off the 4, which leaves
    // "123" and a single change.
    type("12a34");
    EXPECT_EQ(field->text(), "123");
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_EQ(changed, (std::vector<std::string>{"123"}));
    key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(field->textComponent->text, "12");
    key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"12"}));

    field->contentType = ContentType::Standard;
    // A limit of 0 means no limit: the kept "12" and two more letters make four characters, one
    // more than the old limit allowed.
    field->characterLimit = 0;
    tap(kCentre);
    type("ăș");
    // Each of these letters takes two bytes in UTF-8, and one Backspace must remove the whole ș;
    // removing a single byte would leave broken text.
    key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "12ă");
    tap({100, 100});  // a press elsewhere ends the edit
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "12ă");
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(WidgetTest, PointerEnterAndExitFollowTheHierarchy) {
    SceneObject* panel = element("Panel", canvas->sceneObject(), {0, 0}, {600, 300});
    SceneObject* child = element("Child", *panel, {200, 0}, {100, 100});
    std::vector<std::string> log;
    // The handlers keep a reference to log but a copy of o, because o is a parameter that is gone
    // when they run.
    auto watch = [&](SceneObject* o) {
        auto* e = o->addComponent<PointerEvents>();
        e->onEnter.subscribe([&log, o](const PointerEventData&) { log.push_back("enter " + o->name()); });
        e->onExit.subscribe([&log, o](const PointerEventData&) { log.push_back("exit " + o->name()); });
    };
    watch(panel);
    watch(child);
    // Child covers x 1110 to 1210 inside Panel's 660 to 1260. Entering both at once reports the
    // parent first.
    move({1160, 540});
    EXPECT_EQ(log, (std::vector<std::string>{"enter Panel", "enter Child"}));
    log.clear();
    // The centre is still inside Panel, so Child alone is left. Being over a child counts as being
    // over its parent, which is why Panel did not exit earlier.
    move(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"exit Child"}));
    log.clear();
    move({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"exit Panel"}));
}

TEST_F(WidgetTest, TouchesWorkAsThePointer) {
    Button* b = button("Ok", canvas->sceneObject());
    int clicks = 0;
    b->onClick.subscribe([&] { ++clicks; });
    InputEvent e;
    e.type = InputEvent::Type::TouchDown;
    e.position = kCentre;
    Input::push(e);
    t.frames(1);
    // The same event is reused, so the release has the position of the press and counts as a tap
    // on the button.
    e.type = InputEvent::Type::TouchUp;
    Input::push(e);
    t.frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, CanvasScalesFromTheReferenceAndFollowsTheCameraViewport) {
    SceneObject* corner = element("Corner", canvas->sceneObject(), {0, 0}, {192, 108});
    auto* rt = corner->getComponent<RectTransform>();
    // Anchors and pivot at the top right corner place the element against that corner: 1920 - 192
    // = 1728 and 1080 - 108 = 972. Half the screen size halves all four numbers.
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    auto r = screenRectOf(*corner);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (Rect{1728, 972, 192, 108}));
    Platform::get().setScreenSize(960, 540);
    EXPECT_EQ(*screenRectOf(*corner), (Rect{864, 486, 96, 54}));

    // A camera canvas lies inside the letterboxed viewport.
    Platform::get().setScreenSize(2400, 1080);
    // The viewport spans x 240 to 2160, so the element now ends at 2160 and starts at 2160 - 192 =
    // 1968. The point at x 2200 is on the screen but in the bar, where the canvas takes no
    // pointer.
    Camera::main()->rect = {0.1f, 0, 0.8f, 1};
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    EXPECT_EQ(*screenRectOf(*corner), (Rect{1968, 972, 192, 108}));
    EXPECT_TRUE(PointerCapture::capturesPointer({2100, 1000}));
    EXPECT_FALSE(PointerCapture::capturesPointer({2200, 1000}));
}

TEST_F(WidgetTest, WorldCanvasElementsSitWhereTheCameraSeesThem) {
    Ref<SceneObject> o = SceneObject::create("WorldCanvas");
    auto* world = o->addComponent<Canvas>();
    world->renderMode = RenderMode::WorldSpace;
    o->addComponent<RectTransform>()->sizeDelta = {400, 200};
    o->transform().setPosition({2, 1, 0});
    o->transform().setLocalScale({0.01f, 0.01f, 1});  // 100 canvas units per world unit
    // 200 by 100 canvas units are 2 by 1 world units at scale 0.01, or 200 by 100 pixels on the
    // screen. The centre (2, 1) is at (1160, 640), and half the size is taken off to get the
    // rectangle's corner.
    SceneObject* field = element("Field", *o, {0, 0}, {200, 100});
    auto r = screenRectOf(*field);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->x, 1160 - 100, 1e-2);
    EXPECT_NEAR(r->y, 640 - 50, 1e-2);
    EXPECT_NEAR(r->width, 200, 1e-2);
    // 0.01 world units per canvas unit times 100 pixels per world unit gives 1.
    EXPECT_NEAR(world->pixelsPerUnit(), 1, 1e-4);
}

TEST_F(WidgetTest, BestFitShrinksTextToItsRectangle) {
    SceneObject* o = element("Label", canvas->sceneObject(), {0, 0}, {300, 40}, false);
    auto* text = o->addComponent<Text>();
    text->text = "Un text lung care nu încape într-o singură linie de trei sute";
    text->bestFit = true;
    text->minSize = 6;
    text->maxSize = 60;
    int used = text->fontSizeUsed();
    // Strictly above the minimum, so a fitting size was found and not just the fallback. The short
    // text that follows may grow well beyond it in the same rectangle.
    EXPECT_GT(used, 6);
    EXPECT_LT(used, 30);
    text->text = "Da";
    EXPECT_GT(text->fontSizeUsed(), 30);
    text->bestFit = false;
    // With best fit off the given size is used as it is, and the limits 6 and 60 no longer matter.
    text->fontSize = 17;
    EXPECT_EQ(text->fontSizeUsed(), 17);
}

TEST_F(WidgetTest, RichTextLinkUnderAPoint) {
    SceneObject* o = element("Label", canvas->sceneObject(), {0, 0}, {800, 100}, false);
    auto* text = o->addComponent<Text>();
    text->alignment = TextAlignment::Left;
    text->fontSize = 40;
    text->text = "Ajutor: <link=\"support\">pagina noastră</link>";
    // The text is drawn first because its link areas come from laying it out as a picture.
    RenderSystem::current()->drawOffscreen();
    EXPECT_EQ(text->linkAt({850, 540}), "support");
    // The label starts at x 960 - 400 = 560, so 580 falls on the first word, before the link. The
    // last point has the link's x but lies above the label, which ends at y 590.
    EXPECT_EQ(text->linkAt({580, 540}), "");
    EXPECT_EQ(text->linkAt({850, 640}), "");
}

TEST_F(WidgetTest, WidgetsDrawOverTheWorld) {
    // The high layer and order would put this square in front of other sprites, yet the canvas
    // still covers it. The panel spans x 910 to 1010 and the square 760 to 1160, so x 1100 shows
    // the square.
    test::makeSquare("World", Color{0, 0, 1, 1}, {0, 0, 0}, 4, "UI99", 1000);
    SceneObject* o = element("Panel", canvas->sceneObject(), {0, 0}, {100, 100});
    o->getComponent<Image>()->setColor({1, 0, 0, 1});
    EXPECT_EQ(test::pixelAt(960, 540), (test::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(test::pixelAt(1100, 540), (test::Rgba{0, 0, 255, 255}));
}

}  // namespace
