#pragma once
// Reads a 16-bit PCM WAV file for checks on captured sound.

#include <filesystem>
#include <vector>

namespace kibo::test {

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved, in [-1, 1]
    bool ok = false;
    std::size_t frames() const { return channels ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    // Largest absolute sample in [from, to) seconds.
    float peak(double from, double to) const;
};

WavData readWav(const std::filesystem::path& file);

}  // namespace kibo::test
