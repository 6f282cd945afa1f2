/*
 * Maps each error code to a constant string that callers must not free.
 */
#include "engine/video/VideoError.h"

namespace kibo {

const char* videoErrorName(VideoError error) {
    switch (error) {
        case VideoError::None: return "None";
        case VideoError::FileNotFound: return "FileNotFound";
        case VideoError::EmptyFile: return "EmptyFile";
        case VideoError::InvalidFormat: return "InvalidFormat";
        case VideoError::NoVideoStream: return "NoVideoStream";
        case VideoError::UnsupportedCodec: return "UnsupportedCodec";
        case VideoError::ReadFailed: return "ReadFailed";
        case VideoError::DecodeFailed: return "DecodeFailed";
    }
    // With no default above, compilers can warn about a missing case; a value outside the enum,
    // such as 99, ends here.
    return "Unknown";
}

}  // namespace kibo
