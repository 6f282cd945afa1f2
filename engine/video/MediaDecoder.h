#pragma once
// Reads one media file with FFmpeg: pictures as RGBA frames, sound as 48 kHz float stereo. Used from
// one thread at a time (the video decoder's worker).

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/VideoError.h"
#include "engine/video/VideoFrame.h"
#include "engine/video/VideoFramePool.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVPacket;
struct AVFrame;
struct SwsContext;
struct SwrContext;

namespace kibo {

// Interleaved stereo samples starting at `time` seconds.
struct AudioChunk {
    double time = 0;
    std::uint64_t generation = 0;
    std::vector<float> samples;
    std::size_t frames() const { return samples.size() / 2; }
};

class MediaDecoder {
public:
    enum class Stream { Video = 0, Audio = 1 };
    enum class Result { Produced, Ended, Failed };

    MediaDecoder();
    ~MediaDecoder();
    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;

    // `abort`, when set by another thread, makes blocking reads give up.
    VideoError open(const std::filesystem::path& file, const std::atomic<bool>* abort = nullptr);
    // What FFmpeg said about the last failure.
    const std::string& detail() const { return detail_; }

    double duration() const { return duration_; }
    int width() const { return width_; }
    int height() const { return height_; }
    double frameDuration() const { return frameDuration_; }
    bool hasAudio() const { return audio_.codec != nullptr; }

    // Decodes the next picture or sound chunk, reading as many packets as that takes (packets of the
    // other stream are kept for later). Pictures and sound wholly before the last seek target are
    // skipped; a chunk that straddles it is cut.
    Result next(Stream stream, std::shared_ptr<VideoFrame>& picture, AudioChunk& sound);
    // Moves to the key frame at or before `seconds`; what follows starts at `seconds`.
    void seek(double seconds);
    // Pictures decoded and kept since the file was opened.
    std::uint64_t picturesProduced() const { return picturesProduced_; }
    // A read error other than the end of the file ends both streams; this tells it apart.
    bool readFailed() const { return readFailed_; }

private:
    struct Track {
        int index = -1;
        AVCodecContext* codec = nullptr;
        double timeBase = 0;
        std::deque<AVPacket*> packets;
        std::size_t bytes = 0;
        bool flushSent = false;
        bool ended = false;
    };

    bool readPacket();
    // The index promises samples past the end of the file.
    bool cutShort() const;
    void dropPackets(Track& track);
    bool convertPicture(AVFrame* frame, std::shared_ptr<VideoFrame>& out);
    bool convertSound(AVFrame* frame, AudioChunk& out);
    double frameTime(const Track& track, const AVFrame* frame) const;
    void close();

    AVFormatContext* format_ = nullptr;
    Track video_;
    Track audio_;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    SwrContext* resampler_ = nullptr;
    double origin_ = 0;
    double duration_ = 0;
    double frameDuration_ = 0.04;
    double skipBefore_ = 0;
    double nextSoundTime_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool demuxEnded_ = false;
    bool readFailed_ = false;
    int consecutiveErrors_ = 0;
    std::uint64_t picturesProduced_ = 0;
    std::string detail_;
    std::shared_ptr<VideoFramePool> pool_;
};

}  // namespace kibo
