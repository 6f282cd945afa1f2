#pragma once
// The call stack as text, one "at <function>" line per frame, innermost first, without the frames of
// the logging module. Capturing the return addresses is cheap; turning them into names is not, so
// names are resolved once per address and cached for the run.

#include <string>

namespace KiboUtils::Common::Logging {

class StackTrace {
public:
    StackTrace() = delete;

    static std::string Current();
    // Loads the unwinder, so that the first logged record does not pay for it.
    static void Warm();
    // The text a frame line starts with when the frame belongs to the logging module.
    static constexpr const char* LOGGING_FRAME_PREFIX = "at KiboUtils::Common::Logging";
};

}  // namespace KiboUtils::Common::Logging
