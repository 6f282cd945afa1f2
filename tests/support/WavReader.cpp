/*
 * Loads a whole WAV file into memory, walks its chunks until the sample data and turns it into
 * interleaved floats that can be searched for their peak over a time range. Failures throw nothing
 * here: the result comes back with ok still false, possibly with the rate and channels already
 * filled in.
 */
#include "tests/support/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace kibo::test {
namespace {
// The top byte is widened first because shifting it as an int could reach the sign bit.
std::uint32_t u32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

float WavData::peak(double from, double to) const {
    // Truncating to a whole frame before multiplying starts at the first channel: 0.5 s of 44100
    // Hz stereo gives index 44100.
    auto a = static_cast<std::size_t>(std::max(0.0, from) * sampleRate) * channels;
    auto b = std::min(samples.size(), static_cast<std::size_t>(to * sampleRate) * channels);
    float p = 0;
    for (std::size_t i = a; i < b; ++i) p = std::max(p, std::fabs(samples[i]));
    return p;
}

WavData readWav(const std::filesystem::path& file) {
    WavData out;
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4)) return out;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        std::uint32_t size = u32(&bytes[pos + 4]);
        const unsigned char* body = &bytes[pos + 8];
        if (!std::memcmp(&bytes[pos], "fmt ", 4)) {
            out.channels = u16(body + 2);
            out.sampleRate = static_cast<int>(u32(body + 4));
            if (u16(body) != 1 || u16(body + 14) != 16) return out;
        } else if (!std::memcmp(&bytes[pos], "data", 4)) {
            // A size larger than the file is cut to the bytes left, and an odd last byte is
            // dropped: 601 bytes give 300 samples.
            std::size_t n = std::min<std::size_t>(size, bytes.size() - pos - 8) / 2;
            out.samples.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                out.samples[i] = static_cast<std::int16_t>(u16(body + 2 * i)) / 32767.0f;
            // Stays false if no format chunk came before the data, since channels is then 0.
            out.ok = out.channels > 0;
            return out;
        }
        // Chunks are padded to even length, so a size of 5 advances 14 bytes.
        pos += 8 + size + (size & 1);
    }
    return out;
}

}  // namespace kibo::test
