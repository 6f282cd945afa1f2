/*
 * Feeds decoded sound to whoever pulls it and derives the playing position from the frames handed
 * out. Its mutex is taken before the decoder's, so reads, seeks and detaching exclude one another.
 */
#include "engine/video/VideoSoundTrack.h"

#include "engine/video/VideoDecoder.h"

namespace kibo {
namespace {

// Longest a waiting read holds up the frame when the decoder is stuck.
constexpr double kReadTimeout = 2.0;

}  // namespace

VideoSoundTrack::VideoSoundTrack(VideoDecoder& decoder, bool waitForDecoder)
    : decoder_(&decoder), wait_(waitForDecoder), generation_(decoder.generation()) {}

std::size_t VideoSoundTrack::read(float* out, std::size_t frames) {
    std::lock_guard lock(mutex_);
    if (!decoder_ || !playing_ || frames == 0) return 0;
    std::uint64_t generation = 0;
    std::size_t got = decoder_->readSound(out, frames, wait_, kReadTimeout, generation);
    // Samples of another generation are neither played nor counted.
    if (generation != generation_) return 0;
    float volume = volume_;
    if (volume != 1.0f)
        for (std::size_t i = 0; i < got * 2; ++i) out[i] *= volume;
    // Counts only what was delivered, so the clock stands still when sound runs short.
    consumed_ += got;
    return got;
}

bool VideoSoundTrack::finished() const { return ended(); }

bool VideoSoundTrack::ended() const {
    std::lock_guard lock(mutex_);
    return !decoder_ || decoder_->soundEnded();
}

void VideoSoundTrack::detach() {
    // Waits for a read in progress; afterwards the decoder may be destroyed.
    std::lock_guard lock(mutex_);
    decoder_ = nullptr;
}

void VideoSoundTrack::setPlaying(bool playing) {
    std::lock_guard lock(mutex_);
    playing_ = playing;
}

std::uint64_t VideoSoundTrack::seek(double seconds) {
    std::lock_guard lock(mutex_);
    // Generations start at 1, so 0 matches none.
    if (!decoder_) return 0;
    generation_ = decoder_->seek(seconds);
    base_ = seconds;
    consumed_ = 0;
    return generation_;
}

double VideoSoundTrack::position() const {
    std::lock_guard lock(mutex_);
    // At 48000 frames per second, 24000 frames after a seek to 10 give 10.5.
    return base_ + static_cast<double>(consumed_) / kSampleRate;
}

}  // namespace kibo
