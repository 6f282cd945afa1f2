#pragma once
// The user settings in their encrypted save file: every setter validates, stores, writes the whole
// file and announces the change; the three sound volumes also go to their sound layers.

#include <memory>
#include <string>

#include "framework/Data/ISettings.h"
#include "framework/Data/SaveFile.h"

namespace KiboUtils::Interface::Data {

using KiboUtils::Data::SettingsType;

class SaveDataManager : public KiboUtils::Data::ISettings {
public:
    static constexpr int SETTINGS_FILE_VERSION = 10;

    // The process-wide manager, opened on first use from the product configuration's folder and
    // settings file names.
    static SaveDataManager& getInstance();
    // Destroys the process-wide manager, so that the next getInstance opens the file again (tests).
    static void dropInstance();

    // Opens (or creates, with the defaults) the settings file `fileName` in `folderName`.
    SaveDataManager(const std::string& folderName, const std::string& fileName);

    kibo::Event<SettingsType>& SettingsChanged() override { return settingsChanged_; }
    void resetSettingsChangedEvent() { settingsChanged_.clear(); }

    float backgroundVolume() const override { return readFloat(SettingsType::BACKGROUND_VOLUME); }
    void setBackgroundVolume(float value) override;
    float sfxVolume() const override { return readFloat(SettingsType::SFX_VOLUME); }
    void setSfxVolume(float value) override;
    float voiceVolume() const override { return readFloat(SettingsType::VOICE_VOLUME); }
    void setVoiceVolume(float value) override;
    bool playedIntro() const override { return readBool(SettingsType::PLAYED_INTRO); }
    void setPlayedIntro(bool value) override { store(SettingsType::PLAYED_INTRO, value); }
    bool GGSAutoLogin() const override { return readBool(SettingsType::GGS_AUTO_LOGIN); }
    void setGGSAutoLogin(bool value) override { store(SettingsType::GGS_AUTO_LOGIN, value); }
    bool GGSAskState() const { return readBool(SettingsType::GGS_ASK_STATE); }
    void setGGSAskState(bool value) { store(SettingsType::GGS_ASK_STATE, value); }
    bool isFullScreen() const override { return _isFullScreen; }
    void setIsFullScreen(bool value) override { _isFullScreen = value; }
    bool AcceptedPrivacyPolicy() const override { return readBool(SettingsType::ACCEPTED_PRIVACY_POLICY); }
    void setAcceptedPrivacyPolicy(bool value) override { store(SettingsType::ACCEPTED_PRIVACY_POLICY, value); }
    // Raises kibo::FormatError when the stored text is not "WxH".
    Common::Resolution resolution() const override;
    void setResolution(Common::Resolution value) override;
    int QualityLevel() const override { return readInt(SettingsType::QUALITY); }
    void setQualityLevel(int value) override;
    std::string QualityLevelName() const override;
    bool OfflineVideoStorage() const override { return readBool(SettingsType::OFFLINE_VIDEO); }
    void setOfflineVideoStorage(bool value) override { store(SettingsType::OFFLINE_VIDEO, value); }
    int MobileVideoPlaybackMode() const override { return readInt(SettingsType::MOBILE_VIDEO_PLAYBACK_MODE); }
    void setMobileVideoPlaybackMode(int value) override { store(SettingsType::MOBILE_VIDEO_PLAYBACK_MODE, value); }
    float MovieVolume() const override { return readFloat(SettingsType::MOVIE_VOLUME); }
    void setMovieVolume(float value) override;
    Common::Resolution getActualCurrentResolution() const override;

    const KiboUtils::Data::SaveFile& saveFile() const { return *saveFile_; }

protected:
    void SetCustomValue(const std::string& name, const nlohmann::json& value) override;
    bool GetCustomValue(const std::string& name, nlohmann::json& value) override;

private:
    void writeDefaults();
    void upgrade(int storedVersion);
    void setVolume(SettingsType type, const char* layer, float value);
    void store(SettingsType type, const nlohmann::json& value);
    const nlohmann::json* stored(SettingsType type) const;
    float readFloat(SettingsType type) const;
    int readInt(SettingsType type) const;
    bool readBool(SettingsType type) const;

    std::unique_ptr<KiboUtils::Data::SaveFile> saveFile_;
    kibo::Event<SettingsType> settingsChanged_;
    bool _isFullScreen = true;
};

}  // namespace KiboUtils::Interface::Data
