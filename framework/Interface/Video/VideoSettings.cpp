/*
 * Reads and writes the movie volume and playback mode through the settings store, falling back to
 * a static volume and a fixed mode when there is no store.
 */
#include "framework/Interface/Video/VideoSettings.h"

#include <algorithm>
#include <cmath>

#include "framework/Data/SettingsFactory.h"

namespace KiboUtils::Interface::Video {

namespace {
float& movieVolume() {
    static float volume = 1.0f;
    return volume;
}
}  // namespace

float VideoSettings::MovieVolume() {
    if (Data::ISettings* settings = Data::SettingsFactory::Settings()) return settings->MovieVolume();
    return movieVolume();
}

void VideoSettings::SetMovieVolume(float volume) {
    // NaN is handled first because clamp would let it through. Otherwise 1.7 becomes 1 and -0.2
    // becomes 0.
    volume = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
    movieVolume() = volume;
    if (Data::ISettings* settings = Data::SettingsFactory::Settings()) settings->setMovieVolume(volume);
}

MobileVideoPlaybackMode VideoSettings::PlaybackMode() {
    Data::ISettings* settings = Data::SettingsFactory::Settings();
    // Any stored number other than FROM_FILE_SYSTEM, including an unknown one, gives
    // FROM_STREAMING_ASSETS.
    if (settings && settings->MobileVideoPlaybackMode() == static_cast<int>(MobileVideoPlaybackMode::FROM_FILE_SYSTEM))
        return MobileVideoPlaybackMode::FROM_FILE_SYSTEM;
    return MobileVideoPlaybackMode::FROM_STREAMING_ASSETS;
}

// Resets the fallback volume only; an installed store keeps its value.
void VideoSettings::Reset() { movieVolume() = 1.0f; }

}  // namespace KiboUtils::Interface::Video
