/*
 * Writes a WAV file in one pass: open() puts down a header with zero sizes, write() appends
 * converted samples, and close() goes back to fill in the sizes. Write errors are remembered in
 * failed_ and reported by close().
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

namespace kibo {
namespace {

// Stores the bytes lowest first, as WAV requires, whatever the host's byte order.
void putU32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void putU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

constexpr std::size_t kHeaderSize = 44;

void header(std::uint8_t* h, int sampleRate, int channels, std::uint64_t frames) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(frames * channels * 2, 0xFFFFFFF0u));
    std::memcpy(h, "RIFF", 4);
    // This size leaves out the first 8 bytes of the file, so 36 of the 44 header bytes count.
    putU32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    putU32(h + 16, 16);
    putU16(h + 20, 1);  // PCM
    putU16(h + 22, static_cast<std::uint16_t>(channels));
    putU32(h + 24, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: 48000 Hz stereo gives 192000.
    putU32(h + 28, static_cast<std::uint32_t>(sampleRate * channels * 2));
    putU16(h + 32, static_cast<std::uint16_t>(channels * 2));
    putU16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    putU32(h + 40, dataBytes);
}

}  // namespace

WavWriter::~WavWriter() { close(); }

bool WavWriter::open(const std::filesystem::path& file, int sampleRate, int channels, std::string& error) {
    // Must come before the fields are reset, since finishing an earlier file needs its own rate,
    // channels and frame count.
    close();
    sampleRate_ = sampleRate;
    channels_ = channels;
    frames_ = 0;
    failed_ = false;
    file_ = std::fopen(file.string().c_str(), "wb");
    if (!file_) {
        error = std::strerror(errno);
        return false;
    }
    std::uint8_t h[kHeaderSize];
    header(h, sampleRate_, channels_, 0);
    if (std::fwrite(h, 1, kHeaderSize, file_) != kHeaderSize) failed_ = true;
    return true;
}

void WavWriter::write(const float* samples, std::size_t frames) {
    if (!file_ || frames == 0) return;
    std::vector<std::int16_t> pcm(frames * static_cast<std::size_t>(channels_));
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        float s = std::clamp(samples[i], -1.0f, 1.0f);
        // Scaling by 32767 on both sides keeps the result in range: -1 gives -32767, 0.5 gives
        // 16384.
        pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    // Little-endian hosts only (the platforms we build for).
    if (std::fwrite(pcm.data(), sizeof(std::int16_t), pcm.size(), file_) != pcm.size()) failed_ = true;
    frames_ += frames;
}

bool WavWriter::close() {
    // A repeated close, such as the destructor's, just returns the last result again.
    if (!file_) return !failed_;
    std::uint8_t h[kHeaderSize];
    header(h, sampleRate_, channels_, frames_);
    if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(h, 1, kHeaderSize, file_) != kHeaderSize) failed_ = true;
    // fclose() flushes buffered data, so a full disk may show up only here.
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

}  // namespace kibo
