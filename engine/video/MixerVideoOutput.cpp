/*
 * Plays sound streams through an audio mixer, one voice per stream, and remembers the voices so
 * that each can be taken out again.
 */
#include "engine/video/MixerVideoOutput.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"

namespace kibo {

MixerVideoOutput::MixerVideoOutput(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

MixerVideoOutput::~MixerVideoOutput() {
    // The mixer is shared and may outlive this object, so voices still attached must be removed
    // here.
    for (const auto& voice : voices_) mixer_->removeVoice(voice.get());
}

std::unique_ptr<MixerVideoOutput> MixerVideoOutput::forRunningEngine() {
    Engine* engine = Engine::current();
    AudioSystem* audio = engine ? AudioSystem::of(*engine) : nullptr;
    if (!audio) return nullptr;
    return std::make_unique<MixerVideoOutput>(audio->mixer());
}

void MixerVideoOutput::attach(std::shared_ptr<AudioStream> stream) {
    std::shared_ptr<Voice> voice = mixer_->addVoice();
    {
        // Stream and state change under one lock, so code holding it never meets a playing voice
        // without its stream.
        Mixer::Lock lock = mixer_->lock();
        voice->stream = std::move(stream);
        voice->state = VoiceState::Playing;
    }
    voices_.push_back(std::move(voice));
}

void MixerVideoOutput::detach(const AudioStream& stream) {
    // Matches by address; an unknown stream is ignored.
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const auto& v) { return v->stream.get() == &stream; });
    if (it == voices_.end()) return;
    mixer_->removeVoice(it->get());
    voices_.erase(it);
}

}  // namespace kibo
