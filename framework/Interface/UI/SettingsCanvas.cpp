/*
 * Loads the stored settings into the dialog's controls and writes them back when Apply is pressed.
 * setUp() does its work once, from onCreate() or the first Activate(): it fills the option lists,
 * wires the buttons and fetches the settings object. Activate() fills the controls before it shows
 * the dialog. ApplySettings() copies them back and closes a moment later, while the close button
 * closes without storing anything. Controls that are not assigned are skipped.
 */
#include "framework/Interface/UI/SettingsCanvas.h"

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "framework/Data/SettingsFactory.h"
#include "framework/Events/MouseEventProccessor.h"
#include "framework/Interface/UI/LanguageProvider.h"

namespace KiboUtils::Interface::UI {

KIBO_REGISTER_COMPONENT(SettingsCanvas, "SettingsCanvas")

void SettingsCanvas::describe(kibo::TypeBuilder<SettingsCanvas>& t) {
    t.field("QualityTextOption", &SettingsCanvas::QualityTextOption)
        .field("VideoPlaybackModeOption", &SettingsCanvas::VideoPlaybackModeOption)
        .field("CloseButton", &SettingsCanvas::CloseButton)
        .field("ApplyButton", &SettingsCanvas::ApplyButton)
        .field("MusicVolumeSlider", &SettingsCanvas::MusicVolumeSlider)
        .field("SFXVolumeSlider", &SettingsCanvas::SFXVolumeSlider)
        .field("VoiceVolumeSlider", &SettingsCanvas::VoiceVolumeSlider)
        .field("ResetProgressButton", &SettingsCanvas::ResetProgressButton);
}

std::string SettingsCanvas::MapPlayBackModeToString(Video::MobileVideoPlaybackMode mode) {
    switch (mode) {
        case Video::MobileVideoPlaybackMode::FROM_STREAMING_ASSETS:
            return LanguageProvider::currentLanguage().getText("MOBILE_VIDEO_PLAYBACK_MODE_STREAMING_ASSETS");
        case Video::MobileVideoPlaybackMode::FROM_FILE_SYSTEM:
            return LanguageProvider::currentLanguage().getText("MOBILE_VIDEO_PLAYBACK_MODE_FILE");
    }
    // Reached only by a number outside the two enumerators, since both cases return.
    throw kibo::ArgumentError("Unknown video playback mode " + std::to_string(static_cast<int>(mode)), "mode");
}

void SettingsCanvas::onCreate() {
    InterfaceCanvasElement::onCreate();
    setUp();
}

void SettingsCanvas::setUp() {
    // Both onCreate() and Activate() come here. A second pass would subscribe the buttons again,
    // and one press on Apply would then store and close twice.
    if (CreationRunGuard) return;
    CreationRunGuard = true;
    if (QualityTextOption) QualityTextOption->SetOptions(kibo::Platform::get().qualityNames());
    if (ResetProgressButton) {
        ResetProgressButton->onClick.subscribe([] { DoResetProgress(); });
        ResetProgressButton->sceneObject().setActive(false);
    }
    // The position in this list is what ApplySettings() stores as the playback mode and what
    // Activate() reads back as an index, so the order here must agree with the stored numbers.
    if (VideoPlaybackModeOption)
        VideoPlaybackModeOption->SetOptions({MapPlayBackModeToString(Video::MobileVideoPlaybackMode::FROM_STREAMING_ASSETS),
                                             MapPlayBackModeToString(Video::MobileVideoPlaybackMode::FROM_FILE_SYSTEM)});
    if (ApplyButton) ApplyButton->onClick.subscribe([this] { ApplySettings(); });
    if (CloseButton) CloseButton->onClick.subscribe([this] { closeMe(); });
    // The parent is hidden rather than the slider alone, so whatever is grouped with the slider
    // disappears too.
    if (MusicVolumeSlider && MusicVolumeSlider->sceneObject().parent())
        MusicVolumeSlider->sceneObject().parent()->setActive(false);
    Settings = KiboUtils::Data::SettingsFactory::Settings();
    InitDone = true;
}

void SettingsCanvas::Activate() {
    setUp();
    Events::MouseEventProccessor::Instance()->captureEvents(false);
    // With an empty list no index is valid and the selector would throw, so the level is left
    // alone then.
    if (QualityTextOption && !QualityTextOption->Options.empty())
        QualityTextOption->SetOptionWithoutEvent(kibo::Platform::get().qualityLevel());
    if (Settings) {
        if (VideoPlaybackModeOption && VideoPlaybackModeOption->sceneObject().activeInHierarchy())
            VideoPlaybackModeOption->setCurrentOptionIndex(Settings->MobileVideoPlaybackMode());
        if (MusicVolumeSlider) {
            MusicVolumeSlider->onValueChanged.clear();
            // Hidden, but applied with the others: it must hold the stored value, or applying the
            // dialog would overwrite the background volume with whatever the slider was left at.
            MusicVolumeSlider->setValueWithoutNotify(Settings->backgroundVolume());
        }
        if (SFXVolumeSlider) SFXVolumeSlider->setValue(Settings->sfxVolume());
        if (VoiceVolumeSlider) VoiceVolumeSlider->setValue(Settings->voiceVolume());
    }
    sceneObject().setActive(true);
}

void SettingsCanvas::ApplySettings() {
    if (Settings) {
        // Compared with the stored level, so an unchanged one costs no platform call: stored 2 and
        // selected 2 skips both lines, selected 3 stores 3 and switches the platform to it.
        if (QualityTextOption && QualityTextOption->CurrentOptionIndex() != Settings->QualityLevel()) {
            Settings->setQualityLevel(QualityTextOption->CurrentOptionIndex());
            kibo::Platform::get().setQualityLevel(QualityTextOption->CurrentOptionIndex());
        }
        if (VideoPlaybackModeOption) Settings->setMobileVideoPlaybackMode(VideoPlaybackModeOption->CurrentOptionIndex());
        if (SFXVolumeSlider) Settings->setSfxVolume(SFXVolumeSlider->value());
        if (MusicVolumeSlider) Settings->setBackgroundVolume(MusicVolumeSlider->value());
        if (VoiceVolumeSlider) Settings->setVoiceVolume(VoiceVolumeSlider->value());
    }
    // The values are already stored when the delayed close runs. It stands outside the block
    // above, so the dialog closes even without a settings object.
    invoke("close", 0.1, [this] { closeMe(); });
}

void SettingsCanvas::closeMe() {
    // Hidden first, so that whoever reacts to dispatchClosed() finds the dialog already inactive.
    sceneObject().setActive(false);
    dispatchClosed();
}

}  // namespace KiboUtils::Interface::UI
