#pragma once
// Opens the game tutorial of the chosen chapter, once.

#include "framework/Interface/InterfaceButton.h"

namespace KiboUtils::Interface {

class GameButton : public InterfaceButton {
    KIBO_COMPONENT(GameButton)
public:
    bool canClick = true;

protected:
    void onStart() override;
};

}  // namespace KiboUtils::Interface
