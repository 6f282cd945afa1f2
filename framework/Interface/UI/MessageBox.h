/*
 * Declares the dialog, its two enums and the printable names of the types. The three-argument
 * Activate() stores type, text and seconds in the public current fields and hands over to the
 * plain Activate(), which shows the box from those fields alone.
 */
#pragma once
// The main interface's message dialog: Yes/No (optionally answering No by itself after a countdown)
// or OK. Callers subscribe after activating it; it answers once, one frame after the press.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Interface/UI/InterfaceCanvasElement.h"

namespace KiboUtils::Interface::UI {

enum class MessageBoxType { YES_NO_TIMEOUT = 0, YES_NO = 1, OK = 2 };
enum class MessageBoxButton { YES = 0, NO = 1, OK = 2 };

class MessageBox : public InterfaceCanvasElement {
    KIBO_COMPONENT(MessageBox)
public:
    using MessageBoxButtonDeleage = std::function<void(MessageBoxButton pressed)>;
    // Replaced by the remaining seconds for YES_NO_TIMEOUT only: "%T% s left" with 5 reads "5 s
    // left".
    static constexpr const char* TIMER_MARKER = "%T%";

    kibo::Ref<kibo::Button> yesButton;
    kibo::Ref<kibo::Button> noButton;
    kibo::Ref<kibo::Button> okButton;
    kibo::Ref<kibo::Text> textField;

    // Emptied at each activation, so a subscription lasts for one question.
    kibo::Event<MessageBoxButton> MessageBoxButtonPressed;
    kibo::SubscriptionId subscribe(MessageBoxButtonDeleage handler) { return MessageBoxButtonPressed.subscribe(std::move(handler)); }
    void unsubscribe(kibo::SubscriptionId id) { MessageBoxButtonPressed.unsubscribe(id); }

    void Activate(MessageBoxType type, const std::string& message, int seconds);
    void Activate() override;
    void closeMe() override;

    MessageBoxType currentType = MessageBoxType::OK;
    std::string currentMessage;
    // Seconds left; the countdown lowers it in place, and the other two types ignore it.
    int currentTime = 0;
    bool initDone = false;

private:
    void answer(MessageBoxButton button);
    void showMessage();
    kibo::Routine countdown();
    kibo::Routine deliver(MessageBoxButton button);
    kibo::RoutineHandle countdown_{};
    // Set by the first answer and reset by the next Activate(), so further presses are ignored
    // even after delivery.
    bool answering_ = false;
};

}  // namespace KiboUtils::Interface::UI

template <>
struct kibo::EnumNames<KiboUtils::Interface::UI::MessageBoxType> {
    using E = KiboUtils::Interface::UI::MessageBoxType;
    static constexpr std::pair<E, const char*> names[] = {{E::YES_NO_TIMEOUT, "YES_NO_TIMEOUT"}, {E::YES_NO, "YES_NO"}, {E::OK, "OK"}};
};
