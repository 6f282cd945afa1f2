/*
 * Runs the decoding of one file on a worker thread that hands pictures and sound to callers
 * through two queues guarded by one mutex. The worker opens the file, publishes the outcome, then
 * sleeps until a queue has room or a seek is pending, and decodes one item at a time without
 * holding the lock. Callers take pictures or copy sound out, which signals the shared condition
 * variable so that the worker refills. After construction only the worker touches the media
 * decoder, so a seek merely leaves a request for it.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace kibo {
namespace {

std::chrono::duration<double> wait(double seconds) { return std::chrono::duration<double>(seconds); }

}  // namespace

VideoDecoder::VideoDecoder(std::filesystem::path file) : file_(std::move(file)) {
    worker_ = std::thread([this] { run(); });
}

VideoDecoder::~VideoDecoder() {
    {
        // The flag is atomic because opening the file watches it without the lock. It is still set
        // under the mutex, or a worker that has just tested its wait condition could miss the
        // notification and sleep through the join.
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

VideoDecoder::OpenState VideoDecoder::openState() const {
    std::lock_guard lock(mutex_);
    return openState_;
}

bool VideoDecoder::waitOpened(double timeoutSeconds) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, wait(timeoutSeconds), [&] { return openState_ != OpenState::Pending; });
}

VideoError VideoDecoder::openError() const {
    std::lock_guard lock(mutex_);
    return openError_;
}

VideoError VideoDecoder::playError() const {
    std::lock_guard lock(mutex_);
    return playError_;
}

std::string VideoDecoder::errorDetail() const {
    std::lock_guard lock(mutex_);
    return detail_;
}

VideoDecoder::Info VideoDecoder::info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

std::uint64_t VideoDecoder::generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

std::uint64_t VideoDecoder::seek(double seconds) {
    std::uint64_t generation;
    {
        std::lock_guard lock(mutex_);
        generation = ++generation_;
        seekPending_ = true;
        seekTarget_ = seconds;
        pictures_.clear();
        sound_.clear();
        soundOffset_ = 0;
        soundQueued_ = 0;
        picturesEnded_ = false;
        // Without sound the track counts as ended at once, so readers don't wait for it. Before
        // the file is opened hasAudio is still false; run() sets this flag again once it knows.
        soundEnded_ = !info_.hasAudio;
        playError_ = VideoError::None;
    }
    changed_.notify_all();
    return generation;
}

std::shared_ptr<VideoFrame> VideoDecoder::peekPicture() const {
    std::lock_guard lock(mutex_);
    return pictures_.empty() ? nullptr : pictures_.front();
}

void VideoDecoder::popPicture() {
    {
        std::lock_guard lock(mutex_);
        if (!pictures_.empty()) pictures_.pop_front();
    }
    changed_.notify_all();
}

// True also when the pictures have ended or opening failed, so peekPicture() may still return null
// afterwards.
bool VideoDecoder::waitPicture(double timeoutSeconds) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, wait(timeoutSeconds), [&] {
        return !pictures_.empty() || picturesEnded_ || openState_ == OpenState::Failed;
    });
}

bool VideoDecoder::picturesEnded() const {
    std::lock_guard lock(mutex_);
    // The flag alone means that the worker has reached the end; pictures still queued have yet to
    // be shown.
    return pictures_.empty() && picturesEnded_;
}

bool VideoDecoder::soundEnded() const {
    std::lock_guard lock(mutex_);
    return soundQueued_ == 0 && soundEnded_;
}

std::size_t VideoDecoder::readSound(float* out, std::size_t frames, bool waitForIt, double timeoutSeconds,
                                    std::uint64_t& generation) {
    std::size_t copied = 0;
    {
        std::unique_lock lock(mutex_);
        if (waitForIt) {
            // The worker stops refilling at kSoundAhead, so waiting for more could last until the
            // time-out: a request for 20000 frames waits for 12000.
            std::size_t want = std::min(frames, kSoundAhead);
            changed_.wait_for(lock, wait(timeoutSeconds), [&] {
                return soundQueued_ >= want || soundEnded_ || quit_ || openState_ == OpenState::Failed;
            });
        }
        generation = generation_;
        while (copied < frames && !sound_.empty()) {
            AudioChunk& chunk = sound_.front();
            // Chunks rarely match the request, so a partly read one stays in front with its
            // offset. Asked for 1000 frames with 600 of a 1024-frame chunk already read, the loop
            // takes 424, drops that chunk, then takes 576 from the next if it has them. The factor
            // 2 turns stereo frames into samples.
            std::size_t take = std::min(frames - copied, chunk.frames() - soundOffset_);
            std::memcpy(out + copied * 2, chunk.samples.data() + soundOffset_ * 2, take * 2 * sizeof(float));
            copied += take;
            soundOffset_ += take;
            soundQueued_ -= take;
            if (soundOffset_ == chunk.frames()) {
                sound_.pop_front();
                soundOffset_ = 0;
            }
        }
    }
    if (copied) changed_.notify_all();
    return copied;
}

bool VideoDecoder::needsPictures() const { return !picturesEnded_ && pictures_.size() < kMaxPictures; }

// The limit is tested before decoding, so the last chunk may carry the queue past kSoundAhead.
bool VideoDecoder::needsSound() const { return !soundEnded_ && soundQueued_ < kSoundAhead; }

void VideoDecoder::run() {
    VideoError error = media_.open(file_, &quit_);
    {
        std::lock_guard lock(mutex_);
        if (error != VideoError::None) {
            openState_ = OpenState::Failed;
            openError_ = error;
            detail_ = media_.detail();
        } else {
            openState_ = OpenState::Opened;
            info_ = {media_.duration(), media_.width(), media_.height(), media_.frameDuration(), media_.hasAudio()};
            soundEnded_ = !info_.hasAudio;
        }
    }
    changed_.notify_all();
    if (error != VideoError::None) return;

    std::shared_ptr<VideoFrame> picture;
    AudioChunk sound;
    for (;;) {
        std::uint64_t generation;
        MediaDecoder::Stream stream;
        {
            std::unique_lock lock(mutex_);
            // Once both streams have ended, only a seek or the destructor wakes the worker for
            // more work.
            changed_.wait(lock, [&] { return quit_ || seekPending_ || needsPictures() || needsSound(); });
            if (quit_) return;
            if (seekPending_) {
                // Cleared before unlocking, so a seek that arrives during media_.seek() sets it
                // again and is served on the next round. Of several quick seeks only the latest
                // target is kept.
                seekPending_ = false;
                double target = seekTarget_;
                lock.unlock();
                media_.seek(target);
                continue;
            }
            // Sound first: the clock follows it.
            stream = needsSound() ? MediaDecoder::Stream::Audio : MediaDecoder::Stream::Video;
            generation = generation_;
        }

        // Decoding runs unlocked so that callers can go on reading the queues; the generation
        // noted above tells whether a seek came in between.
        MediaDecoder::Result result = media_.next(stream, picture, sound);
        {
            std::lock_guard lock(mutex_);
            // Drops end and failure results too; otherwise the end met at the old position would
            // close the stream just restarted by the seek.
            if (generation != generation_ || seekPending_) continue;
            bool video = stream == MediaDecoder::Stream::Video;
            if (result == MediaDecoder::Result::Produced) {
                if (video) {
                    picture->generation = generation;
                    pictures_.push_back(std::move(picture));
                } else {
                    sound.generation = generation;
                    soundQueued_ += sound.frames();
                    sound_.push_back(std::move(sound));
                    sound = AudioChunk{};
                }
            } else {
                (video ? picturesEnded_ : soundEnded_) = true;
                // Only the picture stream reports an error. A failure in the sound merely ends the
                // sound, and a decoding failure after some pictures ends playback like a normal
                // end.
                if (video && media_.readFailed()) {
                    playError_ = VideoError::ReadFailed;
                    detail_ = media_.detail();
                } else if (video && media_.picturesProduced() == 0) {
                    playError_ = VideoError::DecodeFailed;
                    detail_ = result == MediaDecoder::Result::Failed ? media_.detail() : "no picture could be decoded";
                }
            }
        }
        changed_.notify_all();
    }
}

}  // namespace kibo
