#pragma once
// Why a video could not be opened or played. The name of the code is what the log shows.

namespace kibo {

enum class VideoError {
    None = 0,
    FileNotFound = 1,
    EmptyFile = 2,
    InvalidFormat = 3,     // not a container we can read, or its header is damaged
    NoVideoStream = 4,
    UnsupportedCodec = 5,
    ReadFailed = 6,        // the file could not be read to its end
    DecodeFailed = 7,      // nothing in the file could be decoded
};

const char* videoErrorName(VideoError error);

}  // namespace kibo
