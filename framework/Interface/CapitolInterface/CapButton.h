#pragma once
// A chapter button of the main interface ("cap1" ... "cap8"), or the introduction button ("intro").

#include "framework/Interface/InterfaceButton.h"

namespace KiboUtils::Interface::CapitolInterface {

class CapButton : public InterfaceButton {
    KIBO_COMPONENT(CapButton)
public:
    // Chooses the chapter named by the button and opens the chapter interface, or plays the introduction.
    void openCap();

    static inline bool isIntroOffline = false;
    KiboUtils::Events::MouseEventSystem* mouseEventSystem = nullptr;

protected:
    void onStart() override;
};

}  // namespace KiboUtils::Interface::CapitolInterface
