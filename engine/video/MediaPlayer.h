#pragma once
// An opened video, driven from the main thread. The worker decodes ahead; every frame the engine
// ticks each player, which advances its clock, puts the picture that is due on display and raises
// its events.
//
// The clock: with a sound track, it is the track's position, that is the samples consumed since the
// last seek — by the mixer when the track is attached to an output (the installed VideoAudioOutput,
// else the running engine's mixer), otherwise by the player itself at the pace of the frames' game
// time. Without a sound track, or once the track has ended, the clock advances by the frames' game
// time.
//
// When the player waits for its decoder (headless runs, by default) a tick blocks until the open
// result and the due picture are there, so that the same frames always show the same pictures.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/video/VideoError.h"
#include "engine/video/VideoFrame.h"

namespace kibo {

class AudioStream;
class MixerVideoOutput;
class VideoAudioOutput;
class VideoDecoder;
class VideoSoundTrack;

class MediaPlayer {
public:
    // Waits for the decoder when the current engine is headless.
    MediaPlayer();
    explicit MediaPlayer(bool waitForDecoder);
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // Opens a file by absolute path or by a path relative to the packaged raw-asset folder. The
    // outcome comes as onReady or onError on a later tick.
    void open(const std::string& path, bool autoplay = true);
    // Stops decoding and forgets the media; returns once the worker has ended.
    void close();

    void play();
    void pause();
    // Back to the start, paused, with nothing on display until the next play().
    void stop();
    // Clamped to the duration; nothing from before the seek is shown or heard afterwards.
    void seek(double seconds);
    void setVolume(float volume);
    float volume() const { return volume_; }

    bool isOpen() const { return decoder_ != nullptr; }
    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isFinished() const { return finished_; }
    const std::string& path() const { return path_; }
    double duration() const;
    double time() const { return clock_; }
    int width() const;
    int height() const;
    VideoError lastError() const { return lastError_; }

    // The picture on display (none before the first one and after stop or close) and the count of
    // pictures put on display so far (drawing code uploads again when it changes).
    std::shared_ptr<const VideoFrame> frame() const { return frame_; }
    std::uint64_t frameCount() const { return frameCount_; }
    // The sound track while one is open, for a mixer that is not the installed output.
    std::shared_ptr<AudioStream> audioStream() const;

    Event<> onReady;
    Event<> onFirstFrameReady;
    Event<> onFinished;
    Event<VideoError> onError;

    // One frame of `deltaSeconds`. The engine calls it for every player; call it by hand only for a
    // player used without an engine.
    void tick(double deltaSeconds);
    // Ticks every player that lives now (the video engine system, once a frame).
    static void tickAll(double deltaSeconds);

private:
    enum class Pending { Ready, FirstFrame, Finished, Error };

    void resetState();
    bool finishOpening(std::vector<Pending>& events);
    void advanceClock(double deltaSeconds);
    void showDuePictures(std::vector<Pending>& events);
    bool reachedEnd() const;
    void fail(VideoError error, const std::string& detail, std::vector<Pending>& events);
    void raise(const std::vector<Pending>& events);
    void seekTo(double seconds);

    const bool wait_;
    std::string path_;
    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<VideoSoundTrack> track_;
    VideoAudioOutput* output_ = nullptr;  // where the track is attached, if anywhere
    std::unique_ptr<MixerVideoOutput> mixerOutput_;
    bool autoplay_ = true;
    bool prepared_ = false;
    bool playing_ = false;
    bool stopped_ = false;
    bool finished_ = false;
    bool firstFrameRaised_ = false;
    bool stallLogged_ = false;
    double duration_ = 0;
    double clock_ = 0;
    double pendingSeek_ = -1;
    double pullCarry_ = 0;
    float volume_ = 1;
    std::uint64_t generation_ = 0;
    std::uint64_t shownGeneration_ = 0;
    std::uint64_t openCount_ = 0;
    std::shared_ptr<const VideoFrame> frame_;
    std::uint64_t frameCount_ = 0;
    VideoError lastError_ = VideoError::None;
    std::vector<float> scratch_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kibo
