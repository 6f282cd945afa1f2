#pragma once
// Loads a named scene when tapped (by default the scene named like the button's object).

#include <string>

#include "framework/Interface/InterfaceButton.h"

namespace KiboUtils::Interface {

class SceneLoaderButton : public InterfaceButton {
    KIBO_COMPONENT(SceneLoaderButton)
public:
    std::string sceneToLoad;

protected:
    void onStart() override;
};

}  // namespace KiboUtils::Interface
