/*
 * Shows a message and reports one answer to it. Activate() sets the text and buttons for the type
 * and, for the timed type, starts a countdown. A button press or the end of the countdown goes
 * through answer(), which starts deliver(). That routine waits a frame, raises the event, turns
 * mouse capture back on and hides the box.
 */
#include "framework/Interface/UI/MessageBox.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"
#include "framework/Events/MouseEventProccessor.h"

namespace KiboUtils::Interface::UI {

KIBO_REGISTER_COMPONENT(MessageBox, "MessageBox")

void MessageBox::describe(kibo::TypeBuilder<MessageBox>& t) {
    t.field("yesButton", &MessageBox::yesButton)
        .field("noButton", &MessageBox::noButton)
        .field("okButton", &MessageBox::okButton)
        .field("textField", &MessageBox::textField);
}

namespace {

std::string replaceAll(std::string text, const std::string& marker, const std::string& with) {
    // The search goes on behind the inserted text, so a marker inside it is not replaced again.
    // The marker must not be empty: find() would then match at every position and the loop would
    // not end.
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with.size()))
        text.replace(at, marker.size(), with);
    return text;
}
}  // namespace

void MessageBox::Activate(MessageBoxType type, const std::string& message, int seconds) {
    Events::MouseEventProccessor::Instance()->captureEvents(false);
    currentType = type;
    currentMessage = message;
    currentTime = seconds;
    Activate();
}

void MessageBox::Activate() {
    // The button handlers outlive a single question, so they are added on the first activation
    // only.
    if (!initDone) {
        initDone = true;
        if (yesButton) yesButton->onClick.subscribe([this] { answer(MessageBoxButton::YES); });
        if (noButton) noButton->onClick.subscribe([this] { answer(MessageBoxButton::NO); });
        if (okButton) okButton->onClick.subscribe([this] { answer(MessageBoxButton::OK); });
    }
    // Drops the handlers of the previous question; one added before this call is lost as well.
    MessageBoxButtonPressed.clear();
    answering_ = false;
    sceneObject().setActive(true);
    const bool yesNo = currentType != MessageBoxType::OK;
    if (yesButton) yesButton->sceneObject().setActive(yesNo);
    if (noButton) noButton->sceneObject().setActive(yesNo);
    if (okButton) okButton->sceneObject().setActive(!yesNo);
    showMessage();
    // A countdown left from an earlier activation would lower the same currentTime, giving two
    // steps a second.
    if (countdown_) stopRoutine(countdown_);
    countdown_ = {};
    if (currentType == MessageBoxType::YES_NO_TIMEOUT) countdown_ = startRoutine(countdown());
}

void MessageBox::showMessage() {
    if (!textField) return;
    textField->text = currentType == MessageBoxType::YES_NO_TIMEOUT
                          ? replaceAll(currentMessage, TIMER_MARKER, std::to_string(currentTime))
                          : currentMessage;
}

kibo::Routine MessageBox::countdown() {
    while (currentTime > 0) {
        co_await kibo::WaitForSeconds{1.0f};
        --currentTime;
        showMessage();
    }
    // Cleared first, so that answer() does not stop the routine it is being called from.
    countdown_ = {};
    answer(MessageBoxButton::NO);
}

void MessageBox::answer(MessageBoxButton button) {
    // One answer per activation, however many presses arrive before it is delivered.
    if (answering_) return;
    answering_ = true;
    if (countdown_) {
        stopRoutine(countdown_);
        countdown_ = {};
    }
    startRoutine(deliver(button));
}

kibo::Routine MessageBox::deliver(MessageBoxButton button) {
    co_await kibo::NextFrame{};
    MessageBoxButtonPressed.raise(button);
    Events::MouseEventProccessor::Instance()->captureEvents(true);
    sceneObject().setActive(false);
}

void MessageBox::closeMe() { kibo::Console::warning("Messagebox cannot be force closed!"); }

}  // namespace KiboUtils::Interface::UI
