/*
 * Refuses custom names that match a built-in settings key or that StringUtils takes for an
 * integer, by raising kibo::ArgumentError.
 */
#include "framework/Data/ISettings.h"

namespace KiboUtils::Data {

void ISettings::checkCustomName(const std::string& name) {
    if (settingsTypeNamed(name))
        throw kibo::ArgumentError("Invalid custom flag name, cannot be the same as a flag name defined in SettingsType!");
    if (Common::StringUtils::isInt(name)) throw kibo::ArgumentError("Custom flag name cannot be number.");
}

}  // namespace KiboUtils::Data
