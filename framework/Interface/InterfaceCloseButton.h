#pragma once
// Closes the application when tapped or when the back key is pressed.

#include "framework/Interface/InterfaceButton.h"

namespace KiboUtils::Interface {

class InterfaceCloseButton : public InterfaceButton {
    KIBO_COMPONENT(InterfaceCloseButton)
public:
    static void CloseApp();

    KiboUtils::Events::MouseEventSystem* mouseEventSystem = nullptr;

protected:
    void onStart() override;
    void update() override;
};

}  // namespace KiboUtils::Interface
