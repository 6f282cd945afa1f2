#pragma once
// Decodes one media file on a worker thread into two small bounded queues: pictures and sound. Every
// queued item carries the generation it was decoded for; a seek bumps the generation, so nothing
// decoded before it is handed out afterwards. Destruction stops and joins the worker promptly, even
// while it waits on a full queue or is inside a read.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/video/MediaDecoder.h"
#include "engine/video/VideoError.h"
#include "engine/video/VideoFrame.h"

namespace kibo {

class VideoDecoder {
public:
    // Pictures decoded ahead of the one on display.
    static constexpr std::size_t kMaxPictures = 3;
    // Sound kept ready, in 48 kHz frames (a quarter of a second), and the most handed out at once.
    static constexpr std::size_t kSoundAhead = 12000;

    enum class OpenState { Pending, Opened, Failed };
    struct Info {
        double duration = 0;
        int width = 0;
        int height = 0;
        double frameDuration = 0;
        bool hasAudio = false;
    };

    explicit VideoDecoder(std::filesystem::path file);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    OpenState openState() const;
    // Waits until the file is opened or failed to open; false on time-out.
    bool waitOpened(double timeoutSeconds) const;
    VideoError openError() const;
    std::string errorDetail() const;
    Info info() const;
    // An error met while playing (a read failure, nothing decodable); None while all is well.
    VideoError playError() const;

    // Starts again from `seconds`; returns the new generation.
    std::uint64_t seek(double seconds);
    std::uint64_t generation() const;

    // The next picture of the current generation, if one is queued.
    std::shared_ptr<VideoFrame> peekPicture() const;
    void popPicture();
    // Waits until a picture is queued or the pictures have ended; false on time-out.
    bool waitPicture(double timeoutSeconds) const;
    // No more pictures will come for the current generation (the end, or an error).
    bool picturesEnded() const;

    // Copies up to `frames` stereo frames of the current generation. With `wait`, first waits (at most
    // `timeoutSeconds`) until that much is ready or the sound has ended. `generation` receives the
    // generation the samples belong to.
    std::size_t readSound(float* out, std::size_t frames, bool wait, double timeoutSeconds, std::uint64_t& generation);
    bool soundEnded() const;

private:
    void run();
    bool needsPictures() const;
    bool needsSound() const;

    const std::filesystem::path file_;
    MediaDecoder media_;
    std::atomic<bool> quit_{false};

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    OpenState openState_ = OpenState::Pending;
    VideoError openError_ = VideoError::None;
    VideoError playError_ = VideoError::None;
    std::string detail_;
    Info info_;
    std::uint64_t generation_ = 1;
    bool seekPending_ = false;
    double seekTarget_ = 0;
    std::deque<std::shared_ptr<VideoFrame>> pictures_;
    std::deque<AudioChunk> sound_;
    std::size_t soundOffset_ = 0;  // frames of sound_.front() already handed out
    std::size_t soundQueued_ = 0;
    bool picturesEnded_ = false;
    bool soundEnded_ = false;

    std::thread worker_;
};

}  // namespace kibo
