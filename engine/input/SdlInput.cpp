/*
 * Translates one SDL event into at most one InputEvent and hands it to Input::push, so nothing
 * changes until the next input stage. Mouse and finger positions arrive in different units and
 * both leave as drawable pixels counted from the bottom left. Events that have no counterpart
 * return early and queue nothing.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/Input.h"

namespace kibo {
namespace {

KeyCode keyFromSdl(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        // Both Enter keys share one code, and since held keys are tracked by code, releasing
        // either one ends the hold.
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        default: break;
    }
    // SDL letter keycodes are the consecutive lower-case characters, so SDLK_c is 2 past SDLK_a
    // and gives KeyCode::C.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    return KeyCode::None;
}

// The results follow MouseButton, where right is 1 and middle 2; SDL itself numbers middle before
// right. Other buttons give -1.
int buttonFromSdl(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

void translateSdlEvent(const SDL_Event& event, float scaleX, float scaleY, int width, int height) {
    // Scales window units to pixels, then flips y: with height 1080 and scaleY 2, a y of 100
    // becomes 1080 - 200 = 880.
    auto screen = [&](int x, int y) { return Vec2{x * scaleX, static_cast<float>(height) - y * scaleY}; };
    InputEvent e;
    switch (event.type) {
        // SDL also reports touches as mouse events; the touches themselves drive the pointer here.
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            e.type = InputEvent::Type::PointerMove;
            e.position = screen(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            e.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            e.button = buttonFromSdl(event.button.button);
            if (e.button < 0) return;
            e.position = screen(event.button.x, event.button.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped here; repeated characters still arrive as text events.
            if (event.key.repeat) return;
            e.type = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            e.key = keyFromSdl(event.key.keysym.sym);
            if (e.key == KeyCode::None) return;
            break;
        case SDL_TEXTINPUT:
            e.type = InputEvent::Type::Text;
            // Copied into the event's own string, because the queued event outlives SDL's buffer.
            e.text = event.text.text;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            e.type = event.type == SDL_FINGERDOWN   ? InputEvent::Type::TouchDown
                     : event.type == SDL_FINGERUP ? InputEvent::Type::TouchUp
                                                  : InputEvent::Type::TouchMove;
            e.finger = static_cast<int>(event.tfinger.fingerId);
            // Finger coordinates are normalised to the window.
            e.position = {event.tfinger.x * static_cast<float>(width), static_cast<float>(height) * (1.0f - event.tfinger.y)};
            break;
        }
        default: return;
    }
    Input::push(std::move(e));
}

}  // namespace kibo
