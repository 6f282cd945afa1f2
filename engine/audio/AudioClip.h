#pragma once
// A sound resource decoded once into interleaved stereo float PCM at AudioStream::kSampleRate.
// Clips are loaded by path under the content's resources folder ("audio/effects/pop" or
// "audio/effects/pop.ogg"); a path without extension finds the .ogg, .wav or .mp3 file of that name.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/core/FieldCodecs.h"

namespace kibo {

class AudioClip {
public:
    AudioClip(std::string name, std::string path, std::vector<float> samples);

    // The clip of that resource path, decoded on first use and shared while anyone holds it. A missing
    // or undecodable resource logs an error naming it and gives nullptr.
    static std::shared_ptr<AudioClip> load(const std::string& path);

    // The resource's file name without extension.
    const std::string& name() const { return name_; }
    // The resource path it was loaded from (empty for generated clips).
    const std::string& path() const { return path_; }
    std::int64_t frames() const { return static_cast<std::int64_t>(samples_.size() / AudioStream::kChannels); }
    double length() const { return static_cast<double>(frames()) / AudioStream::kSampleRate; }
    const float* samples() const { return samples_.data(); }

private:
    std::string name_;
    std::string path_;
    std::vector<float> samples_;
};

template <>
struct ResourceTraits<AudioClip> {
    static std::shared_ptr<AudioClip> load(const std::string& path) { return AudioClip::load(path); }
    static std::string pathOf(const AudioClip& clip) { return clip.path(); }
};

}  // namespace kibo
