#pragma once
// One decoded picture, converted to RGBA (8 bits per channel, rows of width * 4 bytes, top row first).

#include <cstdint>
#include <vector>

namespace kibo {

struct VideoFrame {
    int width = 0;
    int height = 0;
    double time = 0;      // seconds from the start of the video
    double duration = 0;  // seconds until the next picture
    std::uint64_t generation = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace kibo
