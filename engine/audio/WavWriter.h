#pragma once
// Writes interleaved stereo float samples to a 16-bit PCM WAV file; the header's sizes are filled in
// on close.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace kibo {

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // False, with `error` set, when the file cannot be created.
    bool open(const std::filesystem::path& file, int sampleRate, int channels, std::string& error);
    void write(const float* samples, std::size_t frames);
    // Finishes the header; false when the file could not be written completely.
    bool close();
    bool isOpen() const { return file_ != nullptr; }
    std::uint64_t framesWritten() const { return frames_; }

private:
    std::FILE* file_ = nullptr;
    int channels_ = 2;
    int sampleRate_ = 48000;
    std::uint64_t frames_ = 0;
    bool failed_ = false;
};

}  // namespace kibo
