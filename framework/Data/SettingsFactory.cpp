/*
 * Holds a raw pointer it never deletes, so the settings object must outlive its use here.
 * Replacing it takes a Reset first.
 */
#include "framework/Data/SettingsFactory.h"

namespace KiboUtils::Data {
namespace {
ISettings* currentSettings = nullptr;
}

void SettingsFactory::SetSettingsReference(ISettings* settings) {
    if (currentSettings) throw kibo::InvalidOperationError("Settings reference already set!");
    currentSettings = settings;
}

ISettings* SettingsFactory::Settings() { return currentSettings; }

void SettingsFactory::Reset() { currentSettings = nullptr; }

}  // namespace KiboUtils::Data
