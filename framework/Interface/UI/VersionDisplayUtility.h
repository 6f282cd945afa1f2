#pragma once
// The version label in a corner of the main interface.

namespace KiboUtils::Interface::UI {

class VersionDisplayUtility {
public:
    static void ShowAppVersion();
};

}  // namespace KiboUtils::Interface::UI
