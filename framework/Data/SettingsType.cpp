/*
 * Translates settings to their storage keys and back by searching one table in both directions, so
 * the two lookups cannot disagree.
 */
#include "framework/Data/SettingsType.h"

#include <utility>

namespace KiboUtils::Data {
namespace {

// A new enumerator needs a row here. Without one its key is the empty string, and checkCustomName
// no longer recognises its name as reserved.
constexpr std::pair<SettingsType, const char*> kNames[] = {
    {SettingsType::RESOLUTION, "RESOLUTION"},
    {SettingsType::BACKGROUND_VOLUME, "BACKGROUND_VOLUME"},
    {SettingsType::SFX_VOLUME, "SFX_VOLUME"},
    {SettingsType::VOICE_VOLUME, "VOICE_VOLUME"},
    {SettingsType::MOVIE_VOLUME, "MOVIE_VOLUME"},
    {SettingsType::QUALITY, "QUALITY"},
    {SettingsType::PLAYED_INTRO, "PLAYED_INTRO"},
    {SettingsType::OFFLINE_VIDEO, "OFFLINE_VIDEO"},
    {SettingsType::GGS_ASK_STATE, "GGS_ASK_STATE"},
    {SettingsType::GGS_AUTO_LOGIN, "GGS_AUTO_LOGIN"},
    {SettingsType::PROMPT_FOR_UPDATE, "PROMPT_FOR_UPDATE"},
    {SettingsType::ACCEPTED_PRIVACY_POLICY, "ACCEPTED_PRIVACY_POLICY"},
    {SettingsType::VERSION, "VERSION"},
    {SettingsType::MOBILE_VIDEO_PLAYBACK_MODE, "MOBILE_VIDEO_PLAYBACK_MODE"},
};

}  // namespace

const char* settingsKey(SettingsType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    return "";
}

std::optional<SettingsType> settingsTypeNamed(std::string_view name) {
    // Compares the characters, case included: "QUALITY" finds its member, "Quality" gives nullopt.
    for (const auto& [value, n] : kNames)
        if (name == n) return value;
    return std::nullopt;
}

}  // namespace KiboUtils::Data
