/*
 * Keeps pointer, button, key, touch and typed-text state that stays fixed between input stages.
 * Input::push only queues an event; readInput then clears the one-frame state, takes the whole
 * queue and runs its events through apply in arrival order. Game code asks through Input's static
 * functions, which go to the current engine's InputSystem; without one, a query such as getKey
 * gives false. The key name functions rely on the order of the KeyCode enumerators.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"

namespace kibo {
namespace {

const EngineSystemRegistrar registrar([](Engine&) { return std::make_unique<InputSystem>(); });

InputSystem* system() {
    Engine* engine = Engine::current();
    return engine ? engine->system<InputSystem>() : nullptr;
}

// Letters and digits are not listed because both name functions compute them from their place in
// the enum.
const std::pair<KeyCode, const char*> kNames[] = {
    {KeyCode::Escape, "Escape"}, {KeyCode::Return, "Return"}, {KeyCode::Space, "Space"},
    {KeyCode::Backspace, "Backspace"}, {KeyCode::Tab, "Tab"}, {KeyCode::Left, "Left"},
    {KeyCode::Right, "Right"}, {KeyCode::Up, "Up"}, {KeyCode::Down, "Down"},
};

bool contains(const std::vector<KeyCode>& v, KeyCode k) { return std::find(v.begin(), v.end(), k) != v.end(); }

}  // namespace

const std::vector<KeyCode>& allKeyCodes() {
    static const std::vector<KeyCode> keys = [] {
        std::vector<KeyCode> out;
        // Walks the enum by number, so a new key is included only if it is declared between Escape
        // and Alpha9.
        for (int k = static_cast<int>(KeyCode::Escape); k <= static_cast<int>(KeyCode::Alpha9); ++k)
            out.push_back(static_cast<KeyCode>(k));
        return out;
    }();
    return keys;
}

KeyCode keyFromName(const std::string& name) {
    for (const auto& [key, text] : kNames)
        if (name == text) return key;
    // An alias for reading only: keyName turns Escape back into "Escape", never "Back".
    if (name == "Back") return KeyCode::Escape;
    if (name.size() == 1) {
        char c = name[0];
        // Lower case is folded first, so "c" becomes 'C', which lies 2 past 'A' and gives
        // KeyCode::C.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    }
    return KeyCode::None;
}

std::string keyName(KeyCode key) {
    for (const auto& [k, text] : kNames)
        if (k == key) return text;
    int v = static_cast<int>(key);
    if (v >= static_cast<int>(KeyCode::A) && v <= static_cast<int>(KeyCode::Z))
        return std::string(1, static_cast<char>('A' + v - static_cast<int>(KeyCode::A)));
    if (v >= static_cast<int>(KeyCode::Alpha0) && v <= static_cast<int>(KeyCode::Alpha9))
        return std::string(1, static_cast<char>('0' + v - static_cast<int>(KeyCode::Alpha0)));
    return "None";
}

void InputSystem::readInput(Engine& engine) {
    // Down and up flags last one frame, while held_ and keysHeld_ carry over until a release
    // arrives.
    for (int b = 0; b < 3; ++b) down_[b] = up_[b] = false;
    keysDown_.clear();
    keysUp_.clear();
    text_.clear();
    // Touches that ended last frame are gone; the others stand still unless moved now.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                   touches_.end());
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // The queue is emptied before the loop, so an event pushed by the observer waits for the next
    // frame and cannot disturb the vector being walked.
    auto events = std::exchange(queue_, {});
    for (const auto& e : events) {
        if (observer_) observer_(engine.timeState().frameCount, e);
        apply(e);
    }
}

void InputSystem::apply(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerMove: mouse_ = e.position; break;
        case InputEvent::Type::PointerDown:
            mouse_ = e.position;
            // An unknown button number still moves the pointer but must not index the
            // three-element arrays.
            if (valid(e.button)) {
                down_[e.button] = true;
                held_[e.button] = true;
            }
            break;
        case InputEvent::Type::PointerUp:
            mouse_ = e.position;
            if (valid(e.button)) {
                // down_ is left alone: a press and release queued together report both down and up
                // this frame, with held false.
                up_[e.button] = true;
                held_[e.button] = false;
            }
            break;
        case InputEvent::Type::KeyDown:
            // A second KeyDown for a held key is dropped, so keyDown reports a press once and
            // keysHeld_ has no duplicates.
            if (!contains(keysHeld_, e.key)) {
                keysDown_.push_back(e.key);
                keysHeld_.push_back(e.key);
            }
            break;
        case InputEvent::Type::KeyUp:
            // A release without a recorded press is ignored and never shows up in keysUp_.
            if (contains(keysHeld_, e.key)) {
                keysHeld_.erase(std::remove(keysHeld_.begin(), keysHeld_.end(), e.key), keysHeld_.end());
                keysUp_.push_back(e.key);
            }
            break;
        case InputEvent::Type::TouchDown:
            // A finger already down is not pressed twice.
            for (auto& t : touches_)
                if (t.fingerId == e.finger && t.phase != TouchPhase::Ended) return;
            touches_.push_back({e.finger, e.position, {}, TouchPhase::Began});
            // A finger takes the pointer only when it lands while no other finger drives it and
            // the primary button is up. If fingers 1 and 2 land in turn and 1 lifts, 2 does not
            // take over; the next finger to land does.
            if (pointerFinger_ < 0 && !held_[0]) {
                pointerFinger_ = e.finger;
                mouse_ = e.position;
                down_[0] = held_[0] = true;
            }
            break;
        case InputEvent::Type::TouchMove:
            for (auto& t : touches_)
                if (t.fingerId == e.finger) {
                    // Several moves in one frame add up: x going from 10 to 14 to 20 gives a delta
                    // of 10, not 6.
                    t.deltaPosition = t.deltaPosition + (e.position - t.position);
                    t.position = e.position;
                    // Began is kept for the whole frame, so a touch that lands and moves at once
                    // is still seen as new.
                    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
                }
            if (e.finger == pointerFinger_) mouse_ = e.position;
            break;
        case InputEvent::Type::TouchUp:
            for (auto& t : touches_)
                if (t.fingerId == e.finger) {
                    t.position = e.position;
                    // The entry stays in the list so that this frame's readers can see the end;
                    // the next readInput removes it.
                    t.phase = TouchPhase::Ended;
                }
            if (e.finger == pointerFinger_) {
                pointerFinger_ = -1;
                mouse_ = e.position;
                up_[0] = true;
                held_[0] = false;
            }
            break;
        case InputEvent::Type::Text: text_ += e.text; break;
    }
}

bool InputSystem::keyDown(KeyCode k) const { return contains(keysDown_, k); }
bool InputSystem::keyHeld(KeyCode k) const { return contains(keysHeld_, k); }
bool InputSystem::keyUp(KeyCode k) const { return contains(keysUp_, k); }

Vec2 Input::mousePosition() { return system() ? system()->mousePosition() : Vec2{}; }
bool Input::getMouseButtonDown(int b) { return system() && system()->buttonDown(b); }
bool Input::getMouseButton(int b) { return system() && system()->buttonHeld(b); }
bool Input::getMouseButtonUp(int b) { return system() && system()->buttonUp(b); }
bool Input::mousePresent() { return true; }
int Input::touchCount() { return system() ? static_cast<int>(system()->touches().size()) : 0; }
bool Input::pointerActive() {
    return touchCount() > 0 || getMouseButton(0) || getMouseButtonDown(0) || getMouseButtonUp(0);
}
Touch Input::getTouch(int index) {
    // The default Touch returned here has phase Began and finger 0, so callers should check
    // touchCount first rather than judge by the result.
    if (!system() || index < 0 || index >= touchCount()) return {};
    return system()->touches()[static_cast<std::size_t>(index)];
}
bool Input::getKeyDown(KeyCode k) { return system() && system()->keyDown(k); }
bool Input::getKey(KeyCode k) { return system() && system()->keyHeld(k); }
bool Input::getKeyUp(KeyCode k) { return system() && system()->keyUp(k); }
bool Input::anyKeyDown() { return system() && system()->anyKeyDown(); }
std::string Input::inputString() { return system() ? system()->text() : std::string(); }
void Input::push(InputEvent event) {
    // With no current engine the event is dropped, not kept for a later one.
    if (InputSystem* s = system()) s->push(std::move(event));
}
void Input::setObserver(Observer observer) {
    if (InputSystem* s = system()) s->setObserver(std::move(observer));
}

}  // namespace kibo
