/*
 * Mixes the registered voices into one stereo block. render() holds the lock for the whole pass
 * and hands each playing voice to renderVoice(), which adds clip samples itself or passes streams
 * to renderStream(). Positions advance even without an output buffer or at zero gain, so silent
 * playback keeps time.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace kibo {
namespace {
constexpr std::size_t kScratchFrames = 4096;
}

// Allocated once, so rendering does not allocate here; stream voices share it one after another
// under the lock.
Mixer::Mixer() { scratch_.resize(kScratchFrames * AudioStream::kChannels); }

std::shared_ptr<Voice> Mixer::addVoice() {
    auto voice = std::make_shared<Voice>();
    Lock guard(mutex_);
    voices_.push_back(voice);
    return voice;
}

void Mixer::removeVoice(const Voice* voice) {
    Lock guard(mutex_);
    // Waits for a render in progress, so the voice is no longer played once this returns.
    std::erase_if(voices_, [voice](const auto& v) { return v.get() == voice; });
}

std::size_t Mixer::voiceCount() {
    Lock guard(mutex_);
    return voices_.size();
}

void Mixer::render(float* out, std::size_t frames) {
    if (out) std::fill(out, out + frames * AudioStream::kChannels, 0.0f);
    Lock guard(mutex_);
    for (const auto& voice : voices_)
        if (voice->state == VoiceState::Playing) renderVoice(*voice, out, frames);
    // Limits the sum, not each voice: 0.8 + 0.8 - 0.9 stays 0.7, while 0.7 + 0.6 becomes 1.
    if (out)
        for (std::size_t i = 0; i < frames * AudioStream::kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::renderVoice(Voice& voice, float* out, std::size_t frames) {
    float gain = voice.volume * (voice.group ? voice.group->volume() : 1.0f);
    if (voice.stream) {
        renderStream(voice, out, frames, gain);
        return;
    }
    const std::int64_t length = voice.clip ? voice.clip->frames() : 0;
    std::size_t done = 0;
    // Each pass plays up to the clip's end or the block's. A looping clip of 1000 frames at
    // position 900 gives a 512-frame block 100 frames, wraps, then gives 412.
    while (done < frames && voice.state == VoiceState::Playing) {
        auto n = static_cast<std::size_t>(
            std::clamp<std::int64_t>(length - voice.position, 0, static_cast<std::int64_t>(frames - done)));
        // A null clip has length 0, so the n > 0 test also keeps it from being dereferenced.
        if (out && gain > 0.0f && n > 0) {
            const float* src = voice.clip->samples() + voice.position * AudioStream::kChannels;
            float* dst = out + done * AudioStream::kChannels;
            for (std::size_t i = 0; i < n * AudioStream::kChannels; ++i) dst[i] += src[i] * gain;
        }
        voice.position += static_cast<std::int64_t>(n);
        done += n;
        // A clip that ends exactly at the end of a block is finished (or wrapped) at once.
        if (voice.position >= length) {
            voice.position = 0;
            // An empty clip must stop even when looping; otherwise `done` would never grow and the
            // loop would hang with the lock held.
            if (!voice.loop || length == 0) voice.state = VoiceState::Stopped;
        }
    }
}

void Mixer::renderStream(Voice& voice, float* out, std::size_t frames, float gain) {
    std::size_t done = 0;
    while (done < frames) {
        std::size_t want = std::min(frames - done, kScratchFrames);
        // read() runs under the mixer's lock, so a stream must not call back into anything that
        // takes it. The outer min keeps a too large return value from running past scratch_.
        std::size_t got = std::min(voice.stream->read(scratch_.data(), want), want);
        if (out && gain > 0.0f) {
            float* dst = out + done * AudioStream::kChannels;
            for (std::size_t i = 0; i < got * AudioStream::kChannels; ++i) dst[i] += scratch_[i] * gain;
        }
        voice.position += static_cast<std::int64_t>(got);
        done += got;
        if (got < want) break;  // nothing more ready now
    }
    // Checked only when the block came up short: a stream that ends exactly with the block stops
    // on the next render, and one that is merely late stays Playing.
    if (done < frames && voice.stream->finished()) voice.state = VoiceState::Stopped;
}

}  // namespace kibo
