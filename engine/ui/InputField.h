#pragma once
// Text entry: a press selects the field and starts editing; typed text is appended (within the
// character limit and the content type), Backspace removes the last character, Return or a press
// elsewhere ends the edit (`onEndEdit`). The text is shown by `textComponent`, the placeholder while
// it is empty.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldCodecs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kibo {

enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3 };

template <>
struct EnumNames<ContentType> {
    static constexpr std::pair<ContentType, const char*> names[] = {{ContentType::Standard, "Standard"},
                                                                    {ContentType::IntegerNumber, "IntegerNumber"},
                                                                    {ContentType::DecimalNumber, "DecimalNumber"},
                                                                    {ContentType::Alphanumeric, "Alphanumeric"}};
};

class InputField : public Selectable {
    KIBO_COMPONENT(InputField)
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: none
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the text (limited as typed text is); raises onValueChanged when it changes.
    void setText(const std::string& text);
    void setTextWithoutNotify(const std::string& text);
    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();

    // Typed text and keys of this frame, from the event system while focused.
    void processKeyboard(const std::string& typed, bool backspace, bool submit);

    void onSelect() override { activateInputField(); }
    void onPointerDown(const PointerEventData& e) override {
        Selectable::onPointerDown(e);
        activateInputField();
    }
    void onDeselect() override { deactivateInputField(); }
    void describeState(nlohmann::json& out) const override;

protected:
    void onCreate() override { refresh(); }
    void onDisable() override;

private:
    std::string accepted(const std::string& current, const std::string& typed) const;
    void change(std::string text, bool notify);
    void refresh();
    std::string text_;
    bool focused_ = false;
};

}  // namespace kibo
