#pragma once
// Holds the one ISettings implementation the app uses, set once by the start-up.

#include "framework/Data/ISettings.h"

namespace KiboUtils::Data {

class SettingsFactory {
public:
    SettingsFactory() = delete;
    // A second call raises kibo::InvalidOperationError and keeps the first.
    static void SetSettingsReference(ISettings* settings);
    // nullptr before SetSettingsReference.
    static ISettings* Settings();
    // Forgets the reference (tests).
    static void Reset();
};

}  // namespace KiboUtils::Data
