#pragma once
// Pointer, touch and keyboard state for the current frame. Events come from the window (SDL) or are
// injected (tests, input scripts, the automation driver); either way they are queued and take effect
// at the input stage of the next frame, so a press and its release never fall in the same frame unless
// they were queued together.
//
// Screen coordinates are pixels with the origin at the bottom left of the screen (y grows upwards),
// the convention of the camera's screen/world conversion.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace kibo {

enum class KeyCode {
    None = 0,
    Escape,  // also the platform's back key
    Return,
    Space,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
};

// Every key code above, None excluded, in declaration order.
const std::vector<KeyCode>& allKeyCodes();

// "Escape", "Return", "Space", "Left", "A", "0" ...; KeyCode::None for an unknown name.
KeyCode keyFromName(const std::string& name);
std::string keyName(KeyCode key);

enum class MouseButton { Primary = 0, Secondary = 1, Middle = 2 };

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    enum class Type { PointerMove, PointerDown, PointerUp, KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, Text };
    Type type = Type::PointerMove;
    Vec2 position;  // screen pixels, bottom-left origin
    int button = 0;
    KeyCode key = KeyCode::None;
    int finger = 0;
    std::string text;
};

// The first finger on the screen also drives the primary mouse button and the pointer position, so
// code written for the mouse works with touches.
class Input {
public:
    static Vec2 mousePosition();
    static bool getMouseButtonDown(int button);
    static bool getMouseButton(int button);
    static bool getMouseButtonUp(int button);
    static bool mousePresent();

    static int touchCount();
    // A touch is on the screen, or the primary button is held, went down or came up this frame.
    static bool pointerActive();
    static Touch getTouch(int index);

    static bool getKeyDown(KeyCode key);
    static bool getKey(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool anyKeyDown();
    // Text typed this frame (UTF-8).
    static std::string inputString();

    // Queues an event for the next frame's input stage.
    static void push(InputEvent event);
    // Observers see every event as it is applied (the recorder), with the frame it applies in.
    using Observer = std::function<void(std::uint64_t frame, const InputEvent&)>;
    static void setObserver(Observer observer);
};

// The engine system that applies queued events at the input stage.
class InputSystem : public EngineSystem {
public:
    int order() const override { return -100; }
    void readInput(Engine& engine) override;

    void push(InputEvent event) { queue_.push_back(std::move(event)); }
    void setObserver(Input::Observer observer) { observer_ = std::move(observer); }

    Vec2 mousePosition() const { return mouse_; }
    bool buttonDown(int b) const { return valid(b) && down_[b]; }
    bool buttonHeld(int b) const { return valid(b) && held_[b]; }
    bool buttonUp(int b) const { return valid(b) && up_[b]; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool keyDown(KeyCode k) const;
    bool keyHeld(KeyCode k) const;
    bool keyUp(KeyCode k) const;
    bool anyKeyDown() const { return !keysDown_.empty(); }
    const std::string& text() const { return text_; }

private:
    static bool valid(int b) { return b >= 0 && b < 3; }
    void apply(const InputEvent& e);

    std::vector<InputEvent> queue_;
    Input::Observer observer_;
    Vec2 mouse_;
    bool down_[3] = {}, held_[3] = {}, up_[3] = {};
    std::vector<KeyCode> keysDown_, keysHeld_, keysUp_;
    std::vector<Touch> touches_;
    std::string text_;
    int pointerFinger_ = -1;  // the finger that drives the primary button
};

}  // namespace kibo
