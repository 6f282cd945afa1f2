#pragma once
// The sound track of an open video as the mixer sees it. Its position (the seek point plus the samples
// handed out since) is the clock the pictures follow.

#include <atomic>
#include <cstdint>
#include <mutex>

#include "engine/audio/AudioStream.h"

namespace kibo {

class VideoDecoder;

class VideoSoundTrack : public AudioStream {
public:
    // `waitForDecoder`: a read waits for the decoder instead of coming back short (headless runs,
    // where the same frames must always hear the same samples).
    explicit VideoSoundTrack(VideoDecoder& decoder, bool waitForDecoder);

    std::size_t read(float* out, std::size_t frames) override;
    bool finished() const override;

    // The player lets go of the decoder before closing it; reads then return nothing.
    void detach();
    void setPlaying(bool playing);
    void setVolume(float volume) { volume_ = volume; }
    float volume() const { return volume_; }
    // Seeks the decoder and starts counting again from `seconds`; returns the decoder's generation.
    std::uint64_t seek(double seconds);
    double position() const;
    // Everything up to the end of the sound has been handed out.
    bool ended() const;

private:
    mutable std::mutex mutex_;
    VideoDecoder* decoder_;
    const bool wait_;
    bool playing_ = false;
    double base_ = 0;
    std::uint64_t consumed_ = 0;
    std::uint64_t generation_;
    std::atomic<float> volume_{1.0f};
};

}  // namespace kibo
