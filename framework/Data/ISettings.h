/*
 * Declares the settings as pure virtual accessors and builds typed custom values on two storage
 * hooks. SetCustom checks the name and type, then passes the value as JSON to SetCustomValue;
 * GetCustom fetches JSON through GetCustomValue and converts it back to the requested type. An
 * implementation therefore deals only in JSON and needs no templates.
 */
#pragma once
// The settings every scene uses, whatever keeps them. Every change is stored at once and then
// announced through SettingsChanged.

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Event.h"
#include "framework/Common/StringUtils.h"
#include "framework/Data/SettingsType.h"

namespace KiboUtils::Data {

class ISettings {
public:
    virtual ~ISettings() = default;

    virtual kibo::Event<SettingsType>& SettingsChanged() = 0;
    // Volumes are within [0, 1]; other values raise kibo::ArgumentError and store nothing.
    virtual float backgroundVolume() const = 0;
    virtual void setBackgroundVolume(float value) = 0;
    virtual float sfxVolume() const = 0;
    virtual void setSfxVolume(float value) = 0;
    virtual float voiceVolume() const = 0;
    virtual void setVoiceVolume(float value) = 0;
    virtual bool playedIntro() const = 0;
    virtual void setPlayedIntro(bool value) = 0;
    virtual bool GGSAutoLogin() const = 0;
    virtual void setGGSAutoLogin(bool value) = 0;
    // In memory only.
    virtual bool isFullScreen() const = 0;
    virtual void setIsFullScreen(bool value) = 0;
    virtual bool AcceptedPrivacyPolicy() const = 0;
    virtual void setAcceptedPrivacyPolicy(bool value) = 0;
    virtual Common::Resolution resolution() const = 0;
    virtual void setResolution(Common::Resolution value) = 0;
    virtual int QualityLevel() const = 0;
    virtual void setQualityLevel(int value) = 0;
    virtual std::string QualityLevelName() const = 0;
    virtual bool OfflineVideoStorage() const = 0;
    virtual void setOfflineVideoStorage(bool value) = 0;
    virtual int MobileVideoPlaybackMode() const = 0;
    virtual void setMobileVideoPlaybackMode(int value) = 0;
    virtual float MovieVolume() const = 0;
    virtual void setMovieVolume(float value) = 0;
    virtual Common::Resolution getActualCurrentResolution() const = 0;

    // Extra values under names of the caller's own: text, 32-bit integer, bool or 32-bit float.
    template <class T>
    void SetCustom(const std::string& name, const T& value) {
        checkCustomName(name);
        requireCustomType<T>();
        SetCustomValue(name, nlohmann::json(value));
    }
    // A string literal would otherwise deduce T as a char array, which requireCustomType refuses.
    // The pointer must not be null, as std::string is built from it.
    void SetCustom(const std::string& name, const char* value) { SetCustom<std::string>(name, std::string(value)); }
    // False, with `result` empty and a console warning, when nothing is stored under `name`.
    template <class T>
    bool GetCustom(const std::string& name, T& result) {
        // Only the type is checked here; a name SetCustom would refuse is simply looked up.
        requireCustomType<T>();
        nlohmann::json stored;
        if (!GetCustomValue(name, stored)) {
            result = T{};
            return false;
        }
        // When the conversion raises, the assignment does not happen and `result` keeps its
        // previous value.
        result = convertCustom<T>(stored);
        return true;
    }

protected:
    virtual void SetCustomValue(const std::string& name, const nlohmann::json& value) = 0;
    // Returns whether a value was found; on false GetCustom ignores `value`.
    virtual bool GetCustomValue(const std::string& name, nlohmann::json& value) = 0;
    static void checkCustomName(const std::string& name);

private:
    template <class T>
    static void requireCustomType() {
        // The check raises at run time, so an unsupported type still compiles. T is deduced from
        // the argument: 0.5f is accepted, while 0.5 is a double and raises kibo::ArgumentError.
        if constexpr (!std::is_same_v<T, std::string> && !std::is_same_v<T, int> && !std::is_same_v<T, bool> &&
                      !std::is_same_v<T, float>)
            throw kibo::ArgumentError("Invalid type for custom flag, it can be string, int, bool or float!");
    }
    template <class T>
    static T convertCustom(const nlohmann::json& stored) {
        if constexpr (std::is_same_v<T, std::string>) {
            // Stored values of other kinds are given as their JSON text: 5 reads as "5" and true
            // as "true".
            return stored.is_string() ? stored.get<std::string>() : stored.dump();
        } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, float>) {
            // Text is not parsed as a number, so a stored "5" raises here. For an int, a stored
            // true reads as 1 and 2.7 as 2.
            if (!stored.is_number() && !stored.is_boolean())
                throw kibo::FormatError("Custom flag holds " + stored.dump() + ", which is not a number.");
            return stored.get<T>();
        } else {
            // Lets the template compile for unsupported types; GetCustom has already raised in
            // requireCustomType before it could get here.
            return T{};
        }
    }
};

}  // namespace KiboUtils::Data
