#pragma once
// The user settings the video player reads and writes: those of the settings store when one is
// installed; otherwise the movie volume lives for the run and the playback mode is the default.

#include "framework/Interface/Video/MovieConfig.h"

namespace KiboUtils::Interface::Video {

class VideoSettings {
public:
    static float MovieVolume();
    static void SetMovieVolume(float volume);
    static MobileVideoPlaybackMode PlaybackMode();
    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace KiboUtils::Interface::Video
