/*
 * Converts input actions between their three forms: the JSON fields of scripts and driver
 * requests, the InputAction itself, and the engine's InputEvent. Reading is strict, so an unknown
 * field or a value out of range gives an error sentence and no action. Writing produces fields
 * that the reader accepts again, which lets a recorded run be replayed. Tap and key stand for two
 * events on different frames: eventOf gives the first and followUp the action for the second.
 */
#include "app/InputAction.h"

#include <climits>
#include <cmath>
#include <set>
#include <utility>

#include "app/ScreenPoints.h"

namespace kibo::app {
namespace {

using Kind = InputAction::Kind;

// Bounds both coordinates in either direction; points off the screen, negative ones included, are
// accepted within it.
constexpr double kMaxCoordinate = 1e7;

// Names are looked up here in both directions, so a new kind needs an entry to be readable and to
// be written under its own name.
const std::pair<Kind, const char*> kKinds[] = {
    {Kind::Press, "press"},         {Kind::Release, "release"},     {Kind::Move, "move"},
    {Kind::Tap, "tap"},             {Kind::KeyDown, "keyDown"},     {Kind::KeyUp, "keyUp"},
    {Kind::Key, "key"},             {Kind::TouchDown, "touchDown"}, {Kind::TouchMove, "touchMove"},
    {Kind::TouchUp, "touchUp"},     {Kind::Text, "text"},
};

// These three groups decide which fields a kind may carry and whether it needs a target. A kind
// outside all of them is handled as text by fieldsOf.
bool pointerKind(Kind k) { return k == Kind::Press || k == Kind::Release || k == Kind::Move || k == Kind::Tap; }
bool touchKind(Kind k) { return k == Kind::TouchDown || k == Kind::TouchMove || k == Kind::TouchUp; }
bool keyKind(Kind k) { return k == Kind::KeyDown || k == Kind::KeyUp || k == Kind::Key; }

// The fields an action of that kind may carry, besides the ones of the line or request around it.
std::set<std::string> fieldsOf(Kind k) {
    // A move carries no button, so "button" on a move is refused as an unknown field.
    if (pointerKind(k)) return k == Kind::Move ? std::set<std::string>{"x", "y", "object"}
                                               : std::set<std::string>{"x", "y", "object", "button"};
    if (touchKind(k)) return {"x", "y", "object", "finger"};
    if (keyKind(k)) return {"key"};
    return {"text"};
}

std::optional<Kind> kindFromName(const std::string& name) {
    for (const auto& [kind, text] : kKinds)
        if (name == text) return kind;
    return std::nullopt;
}

bool readInteger(const nlohmann::json& v, int low, int high, int& out) {
    // A number written with a fraction, even 1.0, is not an integer here. `out` is set only on
    // success, so a caller's default survives a refusal.
    if (!v.is_number_integer()) return false;
    auto n = v.get<std::int64_t>();
    if (n < low || n > high) return false;
    out = static_cast<int>(n);
    return true;
}

bool readTarget(const nlohmann::json& f, InputAction& a, const std::string& kind, std::string& error) {
    bool hasX = f.contains("x"), hasY = f.contains("y"), hasObject = f.contains("object");
    // One coordinate beside "object" is enough to refuse, since it would be unclear which target
    // counts.
    if (hasObject && (hasX || hasY)) {
        error = "\"" + kind + "\" takes either \"object\" or \"x\" and \"y\", not both";
        return false;
    }
    if (hasObject) {
        const auto& o = f["object"];
        if (!o.is_string() || o.get<std::string>().empty()) {
            error = "\"object\" must be an object path (names joined by \"/\")";
            return false;
        }
        // Only the path is stored: the object is looked up later, and `point` stays empty to show
        // that this is still to be done.
        a.object = o.get<std::string>();
        return true;
    }
    // Both coordinates are required; a lone "x" does not default "y" to 0.
    if (!hasX || !hasY) {
        error = "\"" + kind + "\" needs \"x\" and \"y\" (pixels from the top left) or \"object\"";
        return false;
    }
    const auto& x = f["x"];
    const auto& y = f["y"];
    // The comparison is negated so that NaN, for which <= is false, is refused as well.
    if (!x.is_number() || !y.is_number() || !(std::abs(x.get<double>()) <= kMaxCoordinate) ||
        !(std::abs(y.get<double>()) <= kMaxCoordinate)) {
        error = "\"x\" and \"y\" must be numbers of pixels";
        return false;
    }
    // Fractions of a pixel are kept.
    a.point = ScreenPoint{x.get<double>(), y.get<double>()};
    return true;
}

}  // namespace

// True for the kinds that need a place on the screen, given either as a point or as an object.
bool InputAction::aimed() const { return pointerKind(kind) || touchKind(kind); }

bool isInputActionKind(const std::string& kind) { return kindFromName(kind).has_value(); }

const char* kindName(Kind kind) {
    for (const auto& [k, text] : kKinds)
        if (k == kind) return text;
    // Reached only by a kind missing from the table.
    return "move";
}

// `around` names the fields that belong to the enclosing line or request; they are let through and
// not read here. `error` is written only when no action is returned.
std::optional<InputAction> parseInputAction(const std::string& kind, const nlohmann::json& fields,
                                            const std::set<std::string>& around, std::string& error) {
    std::optional<Kind> k = kindFromName(kind);
    if (!k) {
        error = "unknown input action \"" + kind + "\"";
        return std::nullopt;
    }
    InputAction a;
    a.kind = *k;
    std::set<std::string> allowed = fieldsOf(*k);
    // Unknown fields are looked for before values are read, so a misspelt "buton" is reported
    // instead of being ignored and leaving the default button.
    for (const auto& [name, value] : fields.items()) {
        if (!allowed.count(name) && !around.count(name)) {
            error = "\"" + kind + "\" has no field \"" + name + "\"";
            return std::nullopt;
        }
    }
    if (a.aimed() && !readTarget(fields, a, kind, error)) return std::nullopt;
    // The button is optional: when absent, the action keeps its default.
    if (fields.contains("button") && !readInteger(fields["button"], 0, 2, a.button)) {
        error = "\"button\" must be 0 (primary), 1 (secondary) or 2 (middle)";
        return std::nullopt;
    }
    // Finger ids come from the touch device as they are, negative ones too.
    if (fields.contains("finger") && !readInteger(fields["finger"], INT_MIN, INT_MAX, a.finger)) {
        error = "\"finger\" must be a whole number";
        return std::nullopt;
    }
    if (keyKind(*k)) {
        // A missing key is turned into null, so that absent and wrongly typed keys fail the same
        // test and share one message.
        const auto& key = fields.contains("key") ? fields["key"] : nlohmann::json();
        if (!key.is_string()) {
            error = "\"" + kind + "\" needs \"key\", a key name such as \"Escape\", \"Return\", \"Space\", \"A\" or \"0\"";
            return std::nullopt;
        }
        a.key = keyFromName(key.get<std::string>());
        // KeyCode::None is how keyFromName says that it does not know the name, so it can never be
        // asked for as a key.
        if (a.key == KeyCode::None) {
            error = "unknown key \"" + key.get<std::string>() + "\"";
            return std::nullopt;
        }
    }
    if (*k == Kind::Text) {
        const auto& text = fields.contains("text") ? fields["text"] : nlohmann::json();
        if (!text.is_string()) {
            error = "\"text\" needs \"text\", a string";
            return std::nullopt;
        }
        // An empty string is accepted.
        a.text = text.get<std::string>();
    }
    return a;
}

// Writes the fields of the action but not its kind, which the caller must add. A point is
// preferred to an object path, and never both, because the reader refuses the two together.
void writeInputAction(const InputAction& a, nlohmann::ordered_json& out) {
    if (a.aimed()) {
        if (a.point) {
            out["x"] = a.point->x;
            out["y"] = a.point->y;
        } else {
            out["object"] = a.object;
        }
    }
    // Button 0 is left out to keep the common line short, and a move never writes one because the
    // reader would refuse it.
    if (pointerKind(a.kind) && a.kind != Kind::Move && a.button != 0) out["button"] = a.button;
    // The finger is written even when it is 0, unlike the button.
    if (touchKind(a.kind)) out["finger"] = a.finger;
    if (keyKind(a.kind)) out["key"] = keyName(a.key);
    if (a.kind == Kind::Text) out["text"] = a.text;
}

// Events hold single steps, so this never gives a Tap or a Key: a recorded tap becomes a press and
// a release. The screen height is needed to turn the engine's position into one from the top left.
InputAction actionFromEvent(const InputEvent& e, int screenHeight) {
    InputAction a;
    switch (e.type) {
        case InputEvent::Type::PointerMove: a.kind = Kind::Move; break;
        case InputEvent::Type::PointerDown: a.kind = Kind::Press; break;
        case InputEvent::Type::PointerUp: a.kind = Kind::Release; break;
        case InputEvent::Type::KeyDown: a.kind = Kind::KeyDown; break;
        case InputEvent::Type::KeyUp: a.kind = Kind::KeyUp; break;
        case InputEvent::Type::TouchDown: a.kind = Kind::TouchDown; break;
        case InputEvent::Type::TouchMove: a.kind = Kind::TouchMove; break;
        case InputEvent::Type::TouchUp: a.kind = Kind::TouchUp; break;
        case InputEvent::Type::Text: a.kind = Kind::Text; break;
    }
    if (a.aimed()) a.point = topLeftFromEngine(e.position, screenHeight);
    // These are copied for every kind, whether they apply or not; writeInputAction later picks the
    // ones that do.
    a.button = e.button;
    a.key = e.key;
    a.finger = e.finger;
    a.text = e.text;
    return a;
}

// The point comes from the caller in engine coordinates, because the action holds one from the top
// left or just an object path.
InputEvent eventOf(const InputAction& a, Vec2 enginePoint) {
    InputEvent e;
    e.position = enginePoint;
    e.button = a.button;
    e.key = a.key;
    e.finger = a.finger;
    e.text = a.text;
    switch (a.kind) {
        case Kind::Press:
        // A tap starts as a plain press, and a key below as a plain key down; the matching end
        // comes from followUp.
        case Kind::Tap: e.type = InputEvent::Type::PointerDown; break;
        case Kind::Release: e.type = InputEvent::Type::PointerUp; break;
        case Kind::Move: e.type = InputEvent::Type::PointerMove; break;
        case Kind::KeyDown:
        case Kind::Key: e.type = InputEvent::Type::KeyDown; break;
        case Kind::KeyUp: e.type = InputEvent::Type::KeyUp; break;
        case Kind::TouchDown: e.type = InputEvent::Type::TouchDown; break;
        case Kind::TouchMove: e.type = InputEvent::Type::TouchMove; break;
        case Kind::TouchUp: e.type = InputEvent::Type::TouchUp; break;
        case Kind::Text: e.type = InputEvent::Type::Text; break;
    }
    return e;
}

// Gives the action that ends a tap or a key: Tap becomes Release and Key becomes KeyUp, with the
// same button or key. Other kinds are complete in themselves and give nothing.
std::optional<InputAction> followUp(const InputAction& a, ScreenPoint point) {
    InputAction next = a;
    if (a.kind == Kind::Tap) {
        next.kind = Kind::Release;
        // The path is dropped and the given point used, so the release does not look the object up
        // again, which may have moved or gone since the press.
        next.object.clear();
        next.point = point;
        return next;
    }
    if (a.kind == Kind::Key) {
        next.kind = Kind::KeyUp;
        return next;
    }
    return std::nullopt;
}

}  // namespace kibo::app
