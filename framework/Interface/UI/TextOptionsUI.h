/*
 * Declares the selector. Code that loads a stored choice can use SetOptionWithoutEvent(), while
 * setCurrentOptionIndex() also tells the subscribers.
 */
#pragma once
// A left/right selector over a list of texts.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace KiboUtils::Interface::UI {

class TextOptionsUI : public kibo::Component {
    KIBO_COMPONENT(TextOptionsUI)
public:
    // Carries the new index and its text.
    kibo::Event<int, std::string> OnOptionChanged;
    kibo::Ref<kibo::Button> LeftButton;
    kibo::Ref<kibo::Button> RightButton;
    kibo::Ref<kibo::Text> TextElement;
    // Public and registered in describe(); changing it directly does not redraw, whereas
    // SetOptions() does.
    std::vector<std::string> Options;

    int CurrentOptionIndex() const { return _CurrentOptionIndex; }
    // Throws an argument error for an index outside the options; raises OnOptionChanged.
    void setCurrentOptionIndex(int index);
    // The reference points into Options, or to a static empty string, so it must not be kept
    // across a change of the list.
    const std::string& TextOption() const;
    void SetOptions(std::vector<std::string> options);
    void SetOptionWithoutEvent(int index);
    void SetOptionWithoutEvent(const std::string& option);
    void describeState(nlohmann::json& out) const override;

protected:
    void onCreate() override;
    void onStart() override;

private:
    void checkIndex(int index) const;
    void step(int by);
    void redraw();
    // Counts from 0 and may lie beyond Options until a checked setter or a step moves it.
    int _CurrentOptionIndex = 0;
};

}  // namespace KiboUtils::Interface::UI
