#pragma once
// Addresses and folders the interface buttons open.

namespace KiboUtils::Interface {

struct InterfaceAddresses {
    static constexpr const char* SITE_URL = "https://www.kibo.ro/";
    static constexpr const char* PLAY_STORE_DEVELOPER_PAGE = "https://play.google.com/store/apps/developer?id=Kibo";
    // Beside the data folder on desktop systems.
    static constexpr const char* TEACHERS_FOLDER = "Resurse";
};

}  // namespace KiboUtils::Interface
