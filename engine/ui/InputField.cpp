/*
 * Holds a UTF-8 string that typing changes only at its end. Typed text and text given to setText
 * pass through accepted, which filters them character by character, then through change, which
 * stores the result, updates the display and may raise onValueChanged. Keyboard input counts only
 * while focused_ is set.
 */
#include "engine/ui/InputField.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"

namespace kibo {
namespace {

// Byte length of the UTF-8 sequence starting with `lead`.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte counts as one, so the loop in accepted keeps advancing.
    return 1;
}

// Counts the bytes that are not continuations (10xxxxxx): "é" has two bytes but counts once.
std::size_t codepointCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Removes bytes up to and including the lead byte, so a multibyte character goes whole.
void popCodepoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

KIBO_REGISTER_COMPONENT(InputField, "InputField")
void InputField::describe(TypeBuilder<InputField>& t) {
    t.base<Selectable>()
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("characterLimit", &InputField::characterLimit)
        .field("contentType", &InputField::contentType)
        .field("readOnly", &InputField::readOnly)
        .field("text", &InputField::text_);
}

// Refused characters are skipped, not fatal: with IntegerNumber, "1-2" typed into an empty field
// gives "12", since the minus is taken only at the start.
std::string InputField::accepted(const std::string& current, const std::string& typed) const {
    std::string out = current;
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t len = std::min(sequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        std::string ch = typed.substr(i, len);
        i += len;
        if (ch == "\n" || ch == "\r" || ch == "\t") continue;
        // The limit is in code points, not bytes, and stops the loop instead of skipping.
        if (characterLimit > 0 && codepointCount(out) >= static_cast<std::size_t>(characterLimit)) break;
        char c = ch[0];
        bool ok = true;
        switch (contentType) {
            case ContentType::Standard: break;
            case ContentType::IntegerNumber: ok = isAsciiDigit(c) || (c == '-' && out.empty()); break;
            case ContentType::DecimalNumber:
                ok = isAsciiDigit(c) || (c == '-' && out.empty()) || (c == '.' && out.find('.') == std::string::npos);
                break;
            case ContentType::Alphanumeric:
                ok = len == 1 && (isAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
                break;
        }
        if (ok) out += ch;
    }
    return out;
}

// Unchanged text still refreshes the display but raises nothing.
void InputField::change(std::string text, bool notify) {
    if (text == text_) {
        refresh();
        return;
    }
    text_ = std::move(text);
    refresh();
    if (notify) onValueChanged.raise(text_);
}

void InputField::setText(const std::string& text) { change(accepted("", text), true); }
void InputField::setTextWithoutNotify(const std::string& text) { change(accepted("", text), false); }

void InputField::refresh() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Graphic* p = placeholder.get()) p->sceneObject().setActive(text_.empty());
}

void InputField::activateInputField() {
    if (!isInteractable() || readOnly) return;
    focused_ = true;
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deselects or disables the field does not raise
    // onEndEdit again.
    focused_ = false;
    onEndEdit.raise(text_);
}

void InputField::onDisable() {
    Selectable::onDisable();
    // The base call may have ended the edit by deselecting; this covers a field focused without
    // being selected.
    deactivateInputField();
}

// Backspace applies before the typed text, and both make a single change. Submit comes last so
// that onEndEdit carries the final text.
void InputField::processKeyboard(const std::string& typed, bool backspace, bool submit) {
    if (!focused_) return;
    std::string next = text_;
    if (backspace) popCodepoint(next);
    next = accepted(next, typed);
    change(std::move(next), true);
    if (submit) deactivateInputField();
}

void InputField::describeState(nlohmann::json& out) const {
    out["text"] = text_;
    out["focused"] = focused_;
}

}  // namespace kibo
