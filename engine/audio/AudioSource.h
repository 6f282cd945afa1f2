#pragma once
// Plays a clip (or an AudioStream) on its scene object through the engine's mixer: play from the
// start or resume after a pause, pause, stop, loop, playback time with sample accuracy, volume, and
// an output group. The source stops sounding when it or its object is destroyed.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerGroup.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace kibo {

class AudioSource : public Component {
    KIBO_COMPONENT(AudioSource)
public:
    AudioSource();
    ~AudioSource() override;

    // Editor-set fields, applied when the source is created (unless code set it up before).
    std::shared_ptr<AudioClip> clipField;
    float volumeField = 1.0f;
    bool loopField = false;
    bool playOnAwake = false;

    std::shared_ptr<AudioClip> clip() const;
    // Stops the source and puts it at the start of the new clip.
    void setClip(std::shared_ptr<AudioClip> clip);
    // Plays `stream` instead of a clip (nullptr goes back to the clip).
    void setStream(std::shared_ptr<AudioStream> stream);

    // A paused source resumes where it was; a stopped or finished one starts from its current time
    // (the start, unless time was set while stopped). A playing source goes on.
    void play();
    void pause();
    void stop();
    bool isPlaying() const;
    bool isPaused() const;

    bool loop() const;
    void setLoop(bool loop);
    float volume() const;
    void setVolume(float volume);  // kept within [0, 1]
    std::shared_ptr<MixerGroup> outputGroup() const;
    void setOutputGroup(std::shared_ptr<MixerGroup> group);

    // Playback time in seconds and in sample frames; writes are kept within the clip.
    double time() const;
    void setTime(double seconds);
    std::int64_t timeSamples() const;
    void setTimeSamples(std::int64_t frames);

    void describeState(nlohmann::json& out) const override;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<Voice> voice_;
    bool setUpByCode_ = false;
};

}  // namespace kibo
