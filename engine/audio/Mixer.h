#pragma once
// Sums every playing voice into the output. The game thread changes voices while the device's thread
// renders, so every access to a voice holds the mixer's lock (Mixer::Lock).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/MixerGroup.h"

namespace kibo {

enum class VoiceState { Stopped, Playing, Paused };

// What the mixer plays for one source. Guarded by the mixer's lock.
struct Voice {
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<AudioStream> stream;  // played instead of the clip when set
    std::shared_ptr<MixerGroup> group;
    std::int64_t position = 0;  // frames into the clip (or frames read from the stream)
    float volume = 1.0f;
    bool loop = false;
    VoiceState state = VoiceState::Stopped;
};

class Mixer {
public:
    using Lock = std::unique_lock<std::mutex>;

    Mixer();

    Lock lock() { return Lock(mutex_); }
    std::shared_ptr<Voice> addVoice();
    void removeVoice(const Voice* voice);
    std::size_t voiceCount();

    // Advances every playing voice by `frames` and, when `out` is given, writes the mix there
    // (interleaved stereo, clipped to [-1, 1]). Takes the lock itself.
    void render(float* out, std::size_t frames);

private:
    void renderVoice(Voice& voice, float* out, std::size_t frames);
    void renderStream(Voice& voice, float* out, std::size_t frames, float gain);

    std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<float> scratch_;
};

}  // namespace kibo
