#include "framework/Interface/Video/VideoSettings.h"

#include <algorithm>
#include <cmath>

namespace KiboUtils::Interface::Video {

namespace {
float& movieVolume() {
    static float volume = 1.0f;
    return volume;
}
}  // namespace

float VideoSettings::MovieVolume() { return movieVolume(); }

void VideoSettings::SetMovieVolume(float volume) { movieVolume() = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f); }

MobileVideoPlaybackMode VideoSettings::PlaybackMode() { return MobileVideoPlaybackMode::FROM_STREAMING_ASSETS; }

void VideoSettings::Reset() { movieVolume() = 1.0f; }

}  // namespace KiboUtils::Interface::Video
