/*
 * Declares the dialog as a component whose controls are references registered by name in
 * describe(). Callers use Activate() and closeMe(); the remaining work hangs on the button
 * handlers added in setUp().
 */
#pragma once
// The parents' settings dialog: quality level, video playback mode, effect and voice volumes.

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/Data/ISettings.h"
#include "framework/Interface/UI/InterfaceCanvasElement.h"
#include "framework/Interface/UI/TextOptionsUI.h"
#include "framework/Interface/Video/MovieConfig.h"

namespace KiboUtils::Interface::UI {

class SettingsCanvas : public InterfaceCanvasElement {
    KIBO_COMPONENT(SettingsCanvas)
public:
    kibo::Ref<TextOptionsUI> QualityTextOption;
    kibo::Ref<TextOptionsUI> VideoPlaybackModeOption;
    kibo::Ref<kibo::Button> CloseButton;
    kibo::Ref<kibo::Button> ApplyButton;
    kibo::Ref<kibo::Slider> MusicVolumeSlider;
    kibo::Ref<kibo::Slider> SFXVolumeSlider;
    kibo::Ref<kibo::Slider> VoiceVolumeSlider;
    kibo::Ref<kibo::Button> ResetProgressButton;
    std::string Version = "0.0.0";
    // Fetched in setUp() and not owned as far as this class acts on it: it is never deleted here.
    // While null, applying stores nothing.
    KiboUtils::Data::ISettings* Settings = nullptr;
    bool InitDone = false;
    // Set at the start of setUp(), whereas InitDone is set at its end; together they tell a setup
    // that has begun from one that has completed.
    bool CreationRunGuard = false;

    void Activate() override;
    void closeMe() override;
    void ApplySettings();
    static std::string MapPlayBackModeToString(Video::MobileVideoPlaybackMode mode);
    static void DoResetProgress() {}

protected:
    void onCreate() override;

private:
    void setUp();
};

}  // namespace KiboUtils::Interface::UI
