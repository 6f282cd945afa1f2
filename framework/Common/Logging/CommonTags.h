#pragma once
// Tags shared across the app, so that loggers can route messages by them.

namespace KiboUtils::Common::Logging {

class CommonTags {
public:
    CommonTags() = delete;
    static constexpr const char* FILE_TAG = "SAVE_FILE";
    static constexpr const char* CRITICAL = "CRITICAL";
};

}  // namespace KiboUtils::Common::Logging
