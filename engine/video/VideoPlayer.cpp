/*
 * Ties a media player to the life of its component: opened at start, closed on destruction, with
 * its state reported as JSON.
 */
#include "engine/video/VideoPlayer.h"

#include <nlohmann/json.hpp>

namespace kibo {

KIBO_REGISTER_COMPONENT(VideoPlayer, "VideoPlayer")

void VideoPlayer::describe(TypeBuilder<VideoPlayer>& t) {
    t.field("url", &VideoPlayer::url).field("playOnAwake", &VideoPlayer::playOnAwake).field("volume", &VideoPlayer::volume);
}

void VideoPlayer::open(const std::string& path, bool autoplay) {
    // Replaces any volume set directly on media() before this call.
    media_.setVolume(volume);
    media_.open(path, autoplay);
}

void VideoPlayer::onStart() {
    // A file that code opened before the start is kept; `url` doesn't replace it.
    if (!url.empty() && !media_.isOpen()) open(url, playOnAwake);
}

void VideoPlayer::onDestroy() { media_.close(); }

void VideoPlayer::describeState(nlohmann::json& out) const {
    out["video"] = {{"path", media_.path()},     {"prepared", media_.isPrepared()}, {"playing", media_.isPlaying()},
                    {"time", media_.time()},     {"duration", media_.duration()},   {"frames", media_.frameCount()},
                    {"finished", media_.isFinished()}};
}

}  // namespace kibo
