#pragma once
// The stored volume of movies and songs, 0 to 1. The one place the audio-track screen reads and
// writes it, so that it can move to the settings save file in one step.

namespace KiboUtils::Sound {

class MovieVolume {
public:
    static float get();
    // Kept within [0, 1].
    static void set(float volume);
};

}  // namespace KiboUtils::Sound
