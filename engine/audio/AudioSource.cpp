/*
 * Lets a scene object control one Voice in the shared mixer. The constructor registers the voice,
 * the methods change its fields under the mixer's lock, and the mixer reads those fields when it
 * renders, advancing the position and stopping the voice at its end. Playback state lives only in
 * the voice, while the public fields are just starting values that onCreate() copies into it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(AudioSource, "AudioSource")

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clipField);
    t.field("volume", &AudioSource::volumeField);
    t.field("loop", &AudioSource::loopField);
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.method("Play", &AudioSource::play);
    t.method("Pause", &AudioSource::pause);
    t.method("Stop", &AudioSource::stop);
}

// mixer_ is declared before voice_, so it is ready when addVoice() is called. Sharing ownership
// keeps the mixer alive for the destructor even if the audio system goes first.
AudioSource::AudioSource() : mixer_(AudioSystem::sharedMixer()), voice_(mixer_->addVoice()) {}

// Covers a source whose onDestroy() never ran; removing a voice a second time finds nothing and is
// harmless.
AudioSource::~AudioSource() { mixer_->removeVoice(voice_.get()); }

void AudioSource::onCreate() {
    // A source added by code to an inactive object keeps what the code set.
    if (setUpByCode_) return;
    if (clipField) setClip(clipField);
    setVolume(volumeField);
    setLoop(loopField);
    // Has to come after setClip(), which puts the voice back to Stopped.
    if (playOnAwake) play();
}

void AudioSource::onDestroy() { mixer_->removeVoice(voice_.get()); }

std::shared_ptr<AudioClip> AudioSource::clip() const {
    auto lock = mixer_->lock();
    return std::const_pointer_cast<AudioClip>(voice_->clip);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    setUpByCode_ = true;
    auto lock = mixer_->lock();
    voice_->clip = std::move(clip);
    voice_->state = VoiceState::Stopped;
    voice_->position = 0;
}

void AudioSource::setStream(std::shared_ptr<AudioStream> stream) {
    setUpByCode_ = true;
    auto lock = mixer_->lock();
    voice_->stream = std::move(stream);
    voice_->state = VoiceState::Stopped;
    voice_->position = 0;
}

void AudioSource::play() {
    setUpByCode_ = true;
    // Once onDestroy() has taken the voice out of the mixer, rendering no longer advances it, so a
    // Playing state would not end by itself.
    if (isDestroyed()) return;
    auto lock = mixer_->lock();
    voice_->state = VoiceState::Playing;
}

void AudioSource::pause() {
    auto lock = mixer_->lock();
    // A stopped voice stays Stopped, so isPaused() is true only after real playback was
    // interrupted.
    if (voice_->state == VoiceState::Playing) voice_->state = VoiceState::Paused;
}

void AudioSource::stop() {
    auto lock = mixer_->lock();
    voice_->state = VoiceState::Stopped;
    voice_->position = 0;
}

bool AudioSource::isPlaying() const {
    auto lock = mixer_->lock();
    return voice_->state == VoiceState::Playing;
}

bool AudioSource::isPaused() const {
    auto lock = mixer_->lock();
    return voice_->state == VoiceState::Paused;
}

bool AudioSource::loop() const {
    auto lock = mixer_->lock();
    return voice_->loop;
}

void AudioSource::setLoop(bool loop) {
    setUpByCode_ = true;
    auto lock = mixer_->lock();
    voice_->loop = loop;
}

float AudioSource::volume() const {
    auto lock = mixer_->lock();
    return voice_->volume;
}

void AudioSource::setVolume(float volume) {
    setUpByCode_ = true;
    auto lock = mixer_->lock();
    // std::clamp would let NaN through, and it would then spread into the mix; it becomes silence
    // instead.
    voice_->volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

std::shared_ptr<MixerGroup> AudioSource::outputGroup() const {
    auto lock = mixer_->lock();
    return voice_->group;
}

void AudioSource::setOutputGroup(std::shared_ptr<MixerGroup> group) {
    setUpByCode_ = true;
    auto lock = mixer_->lock();
    voice_->group = std::move(group);
}

double AudioSource::time() const { return static_cast<double>(timeSamples()) / AudioStream::kSampleRate; }

void AudioSource::setTime(double seconds) {
    if (std::isnan(seconds)) seconds = 0;
    // Clamping first keeps the product within 64 bits (1e9 s is 4.8e13 frames) and handles
    // infinity. 0.5 s gives frame 24000.
    setTimeSamples(std::llround(std::clamp(seconds, 0.0, 1e9) * AudioStream::kSampleRate));
}

std::int64_t AudioSource::timeSamples() const {
    auto lock = mixer_->lock();
    return voice_->position;
}

void AudioSource::setTimeSamples(std::int64_t frames) {
    setUpByCode_ = true;
    auto lock = mixer_->lock();
    if (voice_->stream) return;  // a stream plays as it comes
    std::int64_t length = voice_->clip ? voice_->clip->frames() : 0;
    // Without a clip the length is 0, and so is the position. The position may equal the length;
    // the next render then wraps or stops at once.
    voice_->position = std::clamp<std::int64_t>(frames, 0, length);
}

void AudioSource::describeState(nlohmann::json& out) const {
    // One lock gives a consistent snapshot. Calling time() or volume() below would lock the same
    // non-recursive mutex again and hang.
    auto lock = mixer_->lock();
    out["clip"] = voice_->clip ? voice_->clip->name() : "";
    out["playing"] = voice_->state == VoiceState::Playing;
    out["time"] = static_cast<double>(voice_->position) / AudioStream::kSampleRate;
    out["volume"] = voice_->volume;
    out["loop"] = voice_->loop;
}

}  // namespace kibo
