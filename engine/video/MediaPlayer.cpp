/*
 * Plays a video by matching a clock against the pictures a VideoDecoder has ready. Each tick
 * finishes opening or advances the clock, shows the pictures that are due, checks for failure or
 * the end, and raises the collected events last. While a sound track runs, the clock follows its
 * position, otherwise it adds up the tick times. Every seek yields a new generation number, which
 * keeps pictures from before the seek off the screen.
 */
#include "engine/video/MediaPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "engine/video/MixerVideoOutput.h"
#include "engine/video/VideoAudioOutput.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoSoundTrack.h"

namespace kibo {
namespace {

// How long a waiting tick holds the frame for the decoder before giving up on this frame.
constexpr double kOpenTimeout = 10.0;
constexpr double kPictureTimeout = 5.0;
// Slack for comparing the clock with picture times.
constexpr double kEpsilon = 1e-4;

// The list is never freed, so a player destroyed while the program exits can still take itself out
// of it.
std::vector<MediaPlayer*>& livePlayers() {
    static auto* players = new std::vector<MediaPlayer*>();
    return *players;
}

std::filesystem::path resolve(const std::string& path) {
    std::filesystem::path file(path);
    return file.is_absolute() ? file : Platform::get().rawAssetFolder() / file;
}

bool engineIsHeadless() {
    Engine* engine = Engine::current();
    return engine && engine->headless();
}

}  // namespace

// Without a running engine the player does not wait; a headless engine makes each tick block for
// the decoder.
MediaPlayer::MediaPlayer() : MediaPlayer(engineIsHeadless()) {}

MediaPlayer::MediaPlayer(bool waitForDecoder) : wait_(waitForDecoder) { livePlayers().push_back(this); }

MediaPlayer::~MediaPlayer() {
    *alive_ = false;
    close();
    auto& players = livePlayers();
    players.erase(std::remove(players.begin(), players.end(), this), players.end());
}

void MediaPlayer::tickAll(double deltaSeconds) {
    // Iterates over a copy because event handlers may create or destroy players. One created
    // meanwhile gets its first tick in the next call.
    std::vector<MediaPlayer*> players = livePlayers();
    for (MediaPlayer* player : players) {
        // A handler of an earlier player may have destroyed this one.
        const auto& now = livePlayers();
        if (std::find(now.begin(), now.end(), player) != now.end()) player->tick(deltaSeconds);
    }
}

void MediaPlayer::resetState() {
    prepared_ = playing_ = stopped_ = finished_ = firstFrameRaised_ = stallLogged_ = false;
    duration_ = clock_ = pullCarry_ = 0;
    pendingSeek_ = -1;
    generation_ = shownGeneration_ = 0;
    // Losing the picture counts as a change too, so frameCount_ moves as it does for a new one.
    if (frame_) ++frameCount_;
    frame_.reset();
}

// Only starts the decoder; success or failure shows up in a later tick(). Raising openCount_ makes
// raise() drop events that belong to the file before.
void MediaPlayer::open(const std::string& path, bool autoplay) {
    close();
    path_ = path;
    autoplay_ = autoplay;
    lastError_ = VideoError::None;
    ++openCount_;
    decoder_ = std::make_unique<VideoDecoder>(resolve(path));
}

// The track was built on a reference to the decoder and may live on in whoever holds
// audioStream(), so it is detached before decoder_ is destroyed.
void MediaPlayer::close() {
    if (track_) {
        if (output_) output_->detach(*track_);
        track_->detach();
        track_.reset();
    }
    output_ = nullptr;
    decoder_.reset();
    resetState();
}

void MediaPlayer::play() {
    if (!decoder_) return;
    if (finished_) seekTo(0);
    stopped_ = false;
    playing_ = true;
    if (track_) track_->setPlaying(true);
}

void MediaPlayer::pause() {
    playing_ = false;
    if (track_) track_->setPlaying(false);
}

// Besides rewinding, this removes the picture, and stopped_ keeps showDuePictures() from bringing
// one back until play(). Clearing autoplay_ stops a file that is still opening from starting by
// itself.
void MediaPlayer::stop() {
    if (!decoder_) return;
    pause();
    if (prepared_) seekTo(0);
    else pendingSeek_ = -1;
    autoplay_ = false;
    stopped_ = true;
    if (frame_) ++frameCount_;
    frame_.reset();
}

void MediaPlayer::seek(double seconds) {
    if (!decoder_) return;
    if (!prepared_) {
        // The duration is not known yet, so only the lower bound is applied; finishOpening()
        // passes the time on to seekTo(), which clamps both ends.
        pendingSeek_ = std::max(0.0, seconds);
        return;
    }
    seekTo(seconds);
}

void MediaPlayer::seekTo(double seconds) {
    seconds = std::clamp(seconds, 0.0, std::max(0.0, duration_));
    // generation_ now differs from shownGeneration_, so the first picture after the seek is shown
    // even while paused.
    generation_ = track_ ? track_->seek(seconds) : decoder_->seek(seconds);
    clock_ = seconds;
    pullCarry_ = 0;
    finished_ = false;
}

void MediaPlayer::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (track_) track_->setVolume(volume_);
}

double MediaPlayer::duration() const { return duration_; }

int MediaPlayer::width() const { return frame_ ? frame_->width : 0; }

int MediaPlayer::height() const { return frame_ ? frame_->height : 0; }

std::shared_ptr<AudioStream> MediaPlayer::audioStream() const { return track_; }

void MediaPlayer::tick(double deltaSeconds) {
    if (!decoder_) return;
    std::vector<Pending> events;
    // The tick that completes the opening does not advance the clock, so playback starts at 0 or
    // at the pending seek time.
    if (!prepared_) {
        if (!finishOpening(events)) {
            raise(events);
            return;
        }
    } else if (playing_) {
        advanceClock(deltaSeconds);
    }

    showDuePictures(events);
    // What was decoded before a failure is shown first.
    if (VideoError error = decoder_->playError(); error != VideoError::None && decoder_->picturesEnded()) {
        fail(error, decoder_->errorDetail(), events);
        raise(events);
        return;
    }
    if (playing_ && reachedEnd()) {
        pause();
        finished_ = true;
        events.push_back(Pending::Finished);
    }
    // Must stay the last step: a handler may destroy the player, and no member may be touched
    // after that.
    raise(events);
}

bool MediaPlayer::finishOpening(std::vector<Pending>& events) {
    // A timeout is not a failure: the state is still pending, and the next tick tries again.
    if (wait_ && !decoder_->waitOpened(kOpenTimeout)) Console::warning("VideoPlayer: still opening \"" + path_ + "\"");
    switch (decoder_->openState()) {
        case VideoDecoder::OpenState::Pending: return false;
        case VideoDecoder::OpenState::Failed: fail(decoder_->openError(), decoder_->errorDetail(), events); return false;
        case VideoDecoder::OpenState::Opened: break;
    }
    VideoDecoder::Info info = decoder_->info();
    duration_ = info.duration;
    generation_ = decoder_->generation();
    prepared_ = true;
    if (info.hasAudio) {
        track_ = std::make_shared<VideoSoundTrack>(*decoder_, wait_);
        track_->setVolume(volume_);
        output_ = VideoAudioOutput::installed();
        // An installed output goes before the engine's mixer. If neither exists output_ stays
        // null, and advanceClock() pulls the sound itself.
        if (!output_) {
            if (!mixerOutput_) mixerOutput_ = MixerVideoOutput::forRunningEngine();
            output_ = mixerOutput_.get();
        }
        if (output_) output_->attach(track_);
    }
    // The seek comes before play(), so playback begins at the requested time. -1 stands for no
    // request.
    if (pendingSeek_ >= 0) seekTo(pendingSeek_);
    pendingSeek_ = -1;
    events.push_back(Pending::Ready);
    if (autoplay_) play();
    return true;
}

void MediaPlayer::advanceClock(double deltaSeconds) {
    if (track_ && !track_->ended()) {
        if (!output_) {
            // Nobody else consumes the sound here, so the samples for this tick are read and
            // thrown away to move the track on. At 48 kHz, 0.01001 s is 480.48 frames: 480 are
            // read and 0.48 is carried into the next tick, so fractions do not add up to drift.
            double exact = deltaSeconds * AudioStream::kSampleRate + pullCarry_;
            auto frames = static_cast<std::size_t>(std::max(0.0, std::floor(exact)));
            pullCarry_ = exact - static_cast<double>(frames);
            scratch_.resize(std::max<std::size_t>(scratch_.size(), frames * 2));
            std::size_t done = 0;
            while (done < frames) {
                std::size_t got = track_->read(scratch_.data(), frames - done);
                if (got == 0) break;
                done += got;
            }
        }
        clock_ = track_->position();
        return;
    }
    clock_ += deltaSeconds;
}

// Shows every picture whose time has come, each replacing the one before. With pictures at 0.00,
// 0.04 and 0.08 and the clock at 0.09, all three are taken and the last stays. After a seek the
// first picture is shown whatever its time.
void MediaPlayer::showDuePictures(std::vector<Pending>& events) {
    if (stopped_) return;
    for (;;) {
        std::shared_ptr<VideoFrame> next = decoder_->peekPicture();
        bool newGeneration = shownGeneration_ != generation_;
        if (!next) {
            if (!wait_ || decoder_->picturesEnded()) return;
            // Blocking is worth it only if a picture is missing now: none shown yet, a fresh seek,
            // or the current one has run out, as one at 0.04 lasting 0.04 has at 0.08.
            bool due = newGeneration || !frame_ || clock_ + kEpsilon >= frame_->time + frame_->duration;
            if (!due) return;
            if (!decoder_->waitPicture(kPictureTimeout)) {
                if (!stallLogged_) Console::warning("VideoPlayer: the decoder of \"" + path_ + "\" is late");
                // Limits the warning to one per opened file, as only resetState() clears it.
                stallLogged_ = true;
                return;
            }
            continue;
        }
        if (next->generation != generation_) return;
        if (!newGeneration && next->time > clock_ + kEpsilon) return;
        frame_ = next;
        decoder_->popPicture();
        shownGeneration_ = generation_;
        ++frameCount_;
        if (!firstFrameRaised_) {
            firstFrameRaised_ = true;
            events.push_back(Pending::FirstFrame);
        }
    }
}

// If the last picture ends at 10.0 and the duration is 10.5, the end is 10.5 while sound is left
// and 10.0 once it has ended. With no picture at all the end is 0.
bool MediaPlayer::reachedEnd() const {
    if (!decoder_->picturesEnded()) return false;
    double end = frame_ ? frame_->time + frame_->duration : 0;
    // Sound may run on past the last picture, up to the container's end (not into encoder padding).
    if (track_ && !track_->ended()) end = std::max(end, duration_);
    return clock_ + kEpsilon >= end;
}

// close() drops the decoder, so later ticks do nothing until the next open(). Events already
// queued in this tick are still raised before the error.
void MediaPlayer::fail(VideoError error, const std::string& detail, std::vector<Pending>& events) {
    Console::error(std::string("VideoPlayer: cannot play \"") + path_ + "\": " + videoErrorName(error) +
                   (detail.empty() ? "" : " (" + detail + ")"));
    std::string path = path_;
    close();
    path_ = path;
    lastError_ = error;
    events.push_back(Pending::Error);
}

void MediaPlayer::raise(const std::vector<Pending>& events) {
    std::weak_ptr<bool> alive = alive_;
    std::uint64_t openCount = openCount_;
    for (Pending event : events) {
        // A handler may close, reopen or destroy the player: the rest of this tick's events are stale.
        if (alive.expired() || openCount != openCount_) return;
        switch (event) {
            case Pending::Ready: onReady.raise(); break;
            case Pending::FirstFrame: onFirstFrameReady.raise(); break;
            case Pending::Finished: onFinished.raise(); break;
            case Pending::Error: onError.raise(lastError_); break;
        }
    }
}

}  // namespace kibo
