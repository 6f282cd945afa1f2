#pragma once
// The main interface: chapter buttons, the introduction on the first run, and the dialogs.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Data/ISettings.h"
#include "framework/Events/MouseEventType.h"
#include "framework/Interface/UI/CuprinsCanvas.h"
#include "framework/Interface/UI/InterfaceCanvasElement.h"
#include "framework/Interface/UI/MessageBox.h"

namespace KiboUtils::Interface::CapitolInterface {

class MainInterface : public kibo::Component {
    KIBO_COMPONENT(MainInterface)
public:
    // Plays the introduction once the navigator is idle.
    void openIntro();
    void settingsButtonClick(kibo::SceneObject* target, KiboUtils::Events::MouseEventType type);
    void cuprinsClicked(kibo::SceneObject* target, KiboUtils::Events::MouseEventType type);
    // A dialog has closed: the scene's touches come back two frames later.
    void uiElementClosed(UI::InterfaceCanvasElement* element);
    UI::InterfaceCanvasElement* activeCanvas() const { return _activeCanvas.get(); }

    bool hasIntro = true;
    kibo::Ref<kibo::SceneObject> cuprinsButton;
    kibo::Ref<kibo::SceneObject> settingsButton;
    kibo::Ref<UI::InterfaceCanvasElement> settingsCanvas;
    kibo::Ref<UI::MessageBox> messageBox;
    kibo::Ref<UI::CuprinsCanvas> cuprinsCanvas;
    // Obsolete version label; deactivated when present.
    kibo::Ref<kibo::SceneObject> versionIndicator;
    bool introIsOffline = false;

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    kibo::Routine openIntroWhenIdle();
    kibo::Routine restoreTouchesAfterClose();
    void wireDialogs();
    void open(UI::InterfaceCanvasElement* dialog);

    void settingsChange(KiboUtils::Data::SettingsType type);

    kibo::Ref<UI::InterfaceCanvasElement> _activeCanvas;
    KiboUtils::Data::ISettings* settings = nullptr;
    kibo::SubscriptionId settingsSubscription = 0;
};

}  // namespace KiboUtils::Interface::CapitolInterface
