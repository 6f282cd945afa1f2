#pragma once
// Decodes a whole audio file (OGG Vorbis, WAV, MP3, anything FFmpeg reads) into interleaved stereo
// float samples at AudioStream::kSampleRate.

#include <filesystem>
#include <string>
#include <vector>

namespace kibo {

struct DecodedAudio {
    std::vector<float> samples;  // interleaved stereo
    std::string error;           // empty on success
    bool ok() const { return error.empty(); }
};

DecodedAudio decodeAudioFile(const std::filesystem::path& file);

}  // namespace kibo
