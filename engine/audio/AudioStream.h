#pragma once
// A source of sound produced while it plays (the sound track of a video, a generated tone), pulled
// by the mixer. Samples are 32-bit float, interleaved stereo, at AudioStream::kSampleRate.

#include <cstddef>

namespace kibo {

class AudioStream {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    virtual ~AudioStream() = default;
    // Fills up to `frames` stereo frames into `out` and returns how many were written. Fewer than
    // asked means nothing more is ready now (the mixer plays silence for the rest); the stream may
    // produce more later unless finished() is true. Called from the mixing thread in the window
    // build and from the main thread in headless runs.
    virtual std::size_t read(float* out, std::size_t frames) = 0;
    virtual bool finished() const = 0;
};

}  // namespace kibo
