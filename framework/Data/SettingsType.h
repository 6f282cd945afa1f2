#pragma once
// The user settings kept in the settings file; a member's name is the key its value is stored under.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace KiboUtils::Data {

enum class SettingsType {
    RESOLUTION = 0,
    BACKGROUND_VOLUME = 1,
    SFX_VOLUME = 2,
    VOICE_VOLUME = 3,
    MOVIE_VOLUME = 4,
    QUALITY = 5,
    PLAYED_INTRO = 6,
    OFFLINE_VIDEO = 7,
    GGS_ASK_STATE = 8,
    GGS_AUTO_LOGIN = 9,
    PROMPT_FOR_UPDATE = 12,
    ACCEPTED_PRIVACY_POLICY = 13,
    VERSION = 14,
    MOBILE_VIDEO_PLAYBACK_MODE = 15,
};

using SettingsTypeDelegate = std::function<void(SettingsType)>;

// The member's name ("SFX_VOLUME").
const char* settingsKey(SettingsType type);
// The member of that exact name, if any.
std::optional<SettingsType> settingsTypeNamed(std::string_view name);

}  // namespace KiboUtils::Data
