#pragma once
// The main interface: chapter buttons, the introduction on the first run, and the dialogs.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Interface::CapitolInterface {

class MainInterface : public kibo::Component {
    KIBO_COMPONENT(MainInterface)
public:
    // Plays the introduction once the navigator is idle.
    void openIntro();

    bool hasIntro = true;
    kibo::Ref<kibo::SceneObject> cuprinsButton;
    kibo::Ref<kibo::SceneObject> settingsButton;
    // Obsolete version label; deactivated when present.
    kibo::Ref<kibo::SceneObject> versionIndicator;
    bool introIsOffline = false;

protected:
    void onCreate() override;
    void onStart() override;

private:
    kibo::Routine openIntroWhenIdle();
};

}  // namespace KiboUtils::Interface::CapitolInterface
