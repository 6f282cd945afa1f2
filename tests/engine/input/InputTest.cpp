/*
 * Pushes made-up events into Input and checks what the polling calls answer frame by frame. A
 * pushed event counts from the next frame on, so the tests push, run a frame and then read. The
 * down, held and up answers are gathered into one value, so a check also catches a flag that is
 * set when it shouldn't be. The last test begins one step earlier, with SDL events passed through
 * translateSdlEvent.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "tests/support/TestEngine.h"

namespace kibo {
namespace {

// The number goes into both button and finger, so one helper serves pointer and touch events. Left
// out, it means button 0.
InputEvent event(InputEvent::Type type, Vec2 at = {}, int buttonOrFinger = 0) {
    InputEvent e;
    e.type = type;
    e.position = at;
    e.button = buttonOrFinger;
    e.finger = buttonOrFinger;
    return e;
}

InputEvent key(InputEvent::Type type, KeyCode k) {
    InputEvent e;
    e.type = type;
    e.key = k;
    return e;
}

// Order is down, held, up. A press reads {true, true, false}, holding {false, true, false} and a
// release {false, false, true}.
struct ButtonState {
    bool down, held, up;
    bool operator==(const ButtonState&) const = default;
};
ButtonState button(int b) { return {Input::getMouseButtonDown(b), Input::getMouseButton(b), Input::getMouseButtonUp(b)}; }
ButtonState keyState(KeyCode k) { return {Input::getKeyDown(k), Input::getKey(k), Input::getKeyUp(k)}; }

TEST(InputTest, EachButtonIsDownHeldAndUpInTheFramesOfItsEvents) {
    test::TestEngine t;
    // Each round ends with its button fully released, so the next button starts from a clean
    // state.
    for (int b : {0, 1, 2}) {
        Input::push(event(InputEvent::Type::PointerDown, {10, 20}, b));
        EXPECT_EQ(button(b), (ButtonState{false, false, false}));  // queued for the next frame
        t.frames(1);
        EXPECT_EQ(button(b), (ButtonState{true, true, false}));
        EXPECT_EQ(Input::mousePosition(), (Vec2{10, 20}));
        t.frames(1);
        EXPECT_EQ(button(b), (ButtonState{false, true, false}));
        Input::push(event(InputEvent::Type::PointerUp, {30, 40}, b));
        t.frames(1);
        EXPECT_EQ(button(b), (ButtonState{false, false, true}));
        // Button 0 must still count as an active pointer in the frame of its release. For the
        // other buttons the second half makes the check pass whatever the answer is.
        EXPECT_TRUE(Input::pointerActive() || b != 0);
        t.frames(1);
        EXPECT_EQ(button(b), (ButtonState{false, false, false}));
    }
    EXPECT_FALSE(Input::pointerActive());
    // A tap queued as one piece is down and up in the same frame.
    Input::push(event(InputEvent::Type::PointerDown, {1, 1}));
    Input::push(event(InputEvent::Type::PointerUp, {1, 1}));
    t.frames(1);
    // Held is false because the button is up again by the end of the events, yet both edges are
    // kept, so a quick tap isn't lost.
    EXPECT_EQ(button(0), (ButtonState{true, false, true}));
}

TEST(InputTest, TouchesGoThroughTheirPhasesAndTheFirstFingerDrivesThePointer) {
    test::TestEngine t;
    // The finger id 7 differs from the index 0 on purpose: getTouch takes an index, and the id is
    // read from the touch.
    Input::push(event(InputEvent::Type::TouchDown, {100, 100}, 7));
    t.frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(button(0), (ButtonState{true, true, false}));
    Input::push(event(InputEvent::Type::TouchDown, {500, 500}, 8));  // second finger: no second press
    t.frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // Finger 7 is still down but had no event in this frame, which makes it Stationary.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), (Vec2{100, 100}));
    Input::push(event(InputEvent::Type::TouchMove, {110, 120}, 7));
    t.frames(1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    // The distance moved since the last position: 110 - 100 and 120 - 100.
    EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{10, 20}));
    EXPECT_EQ(Input::mousePosition(), (Vec2{110, 120}));
    Input::push(event(InputEvent::Type::TouchUp, {110, 120}, 7));
    t.frames(1);
    // A lifted finger stays in the list for one frame as Ended and is dropped in the next. Finger
    // 8 then slides from index 1 to index 0, so a finger has to be followed by its id and not by
    // its index.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(button(0), (ButtonState{false, false, true}));
    t.frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 8);
    EXPECT_EQ(Input::getTouch(5).fingerId, 0);  // out of range: an empty touch
    // The second finger keeps the pointer active, although button 0 went up with the first.
    EXPECT_TRUE(Input::pointerActive());
}

TEST(InputTest, KeysAreDownHeldAndUpPerFrameAndRepeatsAreIgnored) {
    test::TestEngine t;
    Input::push(key(InputEvent::Type::KeyDown, KeyCode::Escape));
    Input::push(key(InputEvent::Type::KeyDown, KeyCode::Escape));
    t.frames(1);
    EXPECT_EQ(keyState(KeyCode::Escape), (ButtonState{true, true, false}));
    EXPECT_TRUE(Input::anyKeyDown());
    // Down lasts for a single frame; held goes on until the KeyUp arrives.
    t.frames(2);
    EXPECT_EQ(keyState(KeyCode::Escape), (ButtonState{false, true, false}));
    EXPECT_FALSE(Input::anyKeyDown());
    Input::push(key(InputEvent::Type::KeyUp, KeyCode::Escape));
    Input::push(key(InputEvent::Type::KeyUp, KeyCode::Space));  // never down: nothing
    t.frames(1);
    EXPECT_EQ(keyState(KeyCode::Escape), (ButtonState{false, false, true}));
    EXPECT_EQ(keyState(KeyCode::Space), (ButtonState{false, false, false}));
}

TEST(InputTest, KeyNamesRoundTripAndTheBackKeyIsEscape) {
    // Holds for each listed key, so a new key needs a name that reads back to the same code.
    for (KeyCode k : allKeyCodes()) EXPECT_EQ(keyFromName(keyName(k)), k) << keyName(k);
    // Lookup takes more than the names keyName gives: "Back" is a second name for Escape and a
    // lower-case letter works too. An unknown name gives None.
    EXPECT_EQ(keyFromName("Back"), KeyCode::Escape);
    EXPECT_EQ(keyFromName("d"), KeyCode::D);
    EXPECT_EQ(keyFromName("F13"), KeyCode::None);
    EXPECT_EQ(allKeyCodes().front(), KeyCode::Escape);
}

TEST(InputTest, WindowEventsBecomeInputWithTheOriginAtTheBottomLeft) {
    test::TestEngine t;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // SDL numbers the right button 3, while Input knows it as button 1.
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 100;
    e.button.y = 30;
    translateSdlEvent(e, 2, 2, 800, 600);  // a high-density window: two pixels per unit
    // The event is reused, so position and type stay as they were and only the button and the
    // source change.
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = SDL_TOUCH_MOUSEID;  // a touch seen as a mouse: the touch itself counts
    translateSdlEvent(e, 2, 2, 800, 600);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    translateSdlEvent(key, 1, 1, 800, 600);
    // Q was never pressed before, so if the repeat got through it would show up as held.
    key.key.keysym.sym = SDLK_q;
    key.key.repeat = 1;  // held-key repeats are not new presses
    translateSdlEvent(key, 1, 1, 800, 600);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 4;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    translateSdlEvent(finger, 1, 1, 800, 600);
    t.frames(1);
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::getKey(KeyCode::Q));
    ASSERT_EQ(Input::touchCount(), 1);
    // SDL gives finger positions as fractions from the top left: x is 0.25 * 800 = 200, and y is
    // turned over to 600 - 0.25 * 600 = 450.
    EXPECT_EQ(Input::getTouch(0).position, (Vec2{200, 450}));
    EXPECT_EQ(Input::mousePosition(), (Vec2{200, 450}));  // the finger drives the pointer
    EXPECT_TRUE(Input::getMouseButtonDown(0));
}

}  // namespace
}  // namespace kibo
