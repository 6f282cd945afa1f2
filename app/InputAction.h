#pragma once
// One input action as the automation formats write it (input scripts, recordings, driver requests):
// "press", "release", "move", "tap", "keyDown", "keyUp", "key", "touchDown", "touchMove", "touchUp",
// "text". Points are pixels with the origin at the TOP left of the screen, as in a screenshot; an
// action on the pointer or a finger may name a scene object instead, meaning the centre of its screen
// rectangle at the time the action applies.

#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ScreenPoints.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace kibo::app {

struct InputAction {
    enum class Kind { Press, Release, Move, Tap, KeyDown, KeyUp, Key, TouchDown, TouchMove, TouchUp, Text };
    Kind kind = Kind::Move;
    std::optional<ScreenPoint> point;  // empty when `object` names the target
    std::string object;
    int button = 0;
    KeyCode key = KeyCode::None;
    int finger = 0;
    std::string text;

    bool aimed() const;  // acts at a point (pointer or finger)
    bool operator==(const InputAction&) const = default;
};

// The action named `kind` with its fields read from `fields`; `around` names the fields of the line
// or request that holds it ("frame", "cmd" ...), which are not the action's. Empty, with `error` set,
// when the kind is unknown or a field is unknown, missing or malformed.
std::optional<InputAction> parseInputAction(const std::string& kind, const nlohmann::json& fields,
                                            const std::set<std::string>& around, std::string& error);
// True when `kind` names an input action.
bool isInputActionKind(const std::string& kind);

// The action's kind name and fields, as parseInputAction reads them back.
const char* kindName(InputAction::Kind kind);
void writeInputAction(const InputAction& action, nlohmann::ordered_json& out);

// The action that reproduces an applied event (the recorder); `screenHeight` turns the engine's
// bottom-left coordinates into top-left ones.
InputAction actionFromEvent(const InputEvent& event, int screenHeight);

// The event the action queues on the frame it applies, at `enginePoint` (bottom-left origin) when
// it is aimed.
InputEvent eventOf(const InputAction& action, Vec2 enginePoint);
// What a two-frame action does on the frame after (a tap's release where it pressed, a key's key-up).
std::optional<InputAction> followUp(const InputAction& action, ScreenPoint point);

}  // namespace kibo::app
