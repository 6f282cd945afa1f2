/*
 * Keeps an index into a list of texts and shows the chosen one between two arrow buttons. The
 * arrows go through step() to setCurrentOptionIndex(), which checks, stores, redraws and then
 * raises the event; the SetOptionWithoutEvent() pair does the same silently. redraw() derives the
 * text and the state of the arrows from the index and list, so each change to them here ends with
 * it.
 */
#include "framework/Interface/UI/TextOptionsUI.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace KiboUtils::Interface::UI {

KIBO_REGISTER_COMPONENT(TextOptionsUI, "TextOptionsUI")

void TextOptionsUI::describe(kibo::TypeBuilder<TextOptionsUI>& t) {
    t.field("LeftButton", &TextOptionsUI::LeftButton)
        .field("RightButton", &TextOptionsUI::RightButton)
        .field("TextElement", &TextOptionsUI::TextElement)
        .field("Options", &TextOptionsUI::Options);
}

void TextOptionsUI::onCreate() { redraw(); }

void TextOptionsUI::onStart() {
    if (LeftButton) LeftButton->onClick.subscribe([this] { step(-1); });
    if (RightButton) RightButton->onClick.subscribe([this] { step(+1); });
    redraw();
}

void TextOptionsUI::step(int by) {
    // An empty list would give std::clamp an upper bound of -1 below its lower bound of 0, which
    // is undefined.
    if (Options.empty()) return;
    setCurrentOptionIndex(std::clamp(_CurrentOptionIndex + by, 0, static_cast<int>(Options.size()) - 1));
}

void TextOptionsUI::checkIndex(int index) const {
    // With three options, 0 to 2 pass, while -1 and 3 throw. An empty list rejects every index.
    if (index < 0 || index >= static_cast<int>(Options.size()))
        throw kibo::ArgumentError("Invalid option index, must be between 0 and " + std::to_string(Options.size()), "value");
}

void TextOptionsUI::setCurrentOptionIndex(int index) {
    checkIndex(index);
    _CurrentOptionIndex = index;
    redraw();
    // Raised last, so handlers already see the new index and text.
    OnOptionChanged.raise(index, Options[static_cast<std::size_t>(index)]);
}

const std::string& TextOptionsUI::TextOption() const {
    static const std::string none;
    // The index can lie outside the list, as with an empty list or after SetOptions() with a
    // shorter one; the text is then empty.
    if (_CurrentOptionIndex < 0 || _CurrentOptionIndex >= static_cast<int>(Options.size())) return none;
    return Options[static_cast<std::size_t>(_CurrentOptionIndex)];
}

void TextOptionsUI::SetOptions(std::vector<std::string> options) {
    // The index is kept, not reset: at 5 with three new options no text shows, and a step to the
    // left clamps 4 to 2.
    Options = std::move(options);
    redraw();
}

void TextOptionsUI::SetOptionWithoutEvent(int index) {
    checkIndex(index);
    _CurrentOptionIndex = index;
    redraw();
}

void TextOptionsUI::SetOptionWithoutEvent(const std::string& option) {
    auto it = std::find(Options.begin(), Options.end(), option);
    if (it == Options.end()) throw kibo::ArgumentError("Option not found in options list: " + option, "option");
    SetOptionWithoutEvent(static_cast<int>(it - Options.begin()));
}

void TextOptionsUI::redraw() {
    // An empty list gives -1, so at index 0 both arrows are off, just as with a single option.
    const int last = static_cast<int>(Options.size()) - 1;
    if (LeftButton) LeftButton->interactable = _CurrentOptionIndex > 0;
    if (RightButton) RightButton->interactable = _CurrentOptionIndex < last;
    if (TextElement) TextElement->text = TextOption();
}

void TextOptionsUI::describeState(nlohmann::json& out) const {
    out["index"] = _CurrentOptionIndex;
    out["option"] = TextOption();
}

}  // namespace KiboUtils::Interface::UI
