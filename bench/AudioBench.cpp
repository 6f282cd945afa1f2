// The mixer's cost per playing source and second of audio, and the sound manager's Play when its
// persistent list is at the cleanup threshold.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/platform/Console.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundClip.h"
#include "framework/Sound/SoundManager.h"

using namespace kibo;

namespace {

std::shared_ptr<AudioClip> benchClip(double seconds) {
    auto frames = static_cast<std::size_t>(seconds * AudioStream::kSampleRate);
    std::vector<float> samples(frames * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i % 200) / 400.0f - 0.25f;
    return std::make_shared<AudioClip>("bench", "", std::move(samples));
}

// One iteration mixes one second of audio (in device-sized blocks) from `sources` looping voices;
// items are source-seconds, so 1 / items_per_second is the cost of one source for one second.
void BM_MixSecondPerSource(benchmark::State& state) {
    const auto sources = static_cast<int>(state.range(0));
    Mixer mixer;
    auto clip = benchClip(0.7);
    auto group = std::make_shared<MixerGroup>("bench", 0.8f);
    for (int i = 0; i < sources; ++i) {
        auto voice = mixer.addVoice();
        voice->clip = clip;
        voice->group = group;
        voice->loop = true;
        voice->volume = 0.5f;
        voice->position = i * 997;
        voice->state = VoiceState::Playing;
    }
    constexpr std::size_t block = 1024;
    std::vector<float> out(block * 2);
    for (auto _ : state) {
        for (std::size_t done = 0; done < AudioStream::kSampleRate; done += block) mixer.render(out.data(), block);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * sources);
}
BENCHMARK(BM_MixSecondPerSource)->Arg(1)->Arg(16)->Arg(64);

// Play with 200 playing sounds in the persistent list: every Play runs the sweep over all of them.
void BM_PlayWith200Persistent(benchmark::State& state) {
    Console::setEcho(false);
    Engine engine;
    KiboUtils::Sound::SoundManager::reset();
    auto manager = KiboUtils::Sound::SoundManager::getInstance();
    auto clip = manager->addSound(benchClip(60.0));
    for (int i = 0; i < 200; ++i) manager->Play(clip);
    int sinceFrame = 0;
    for (auto _ : state) {
        auto sound = manager->Play(clip);
        state.PauseTiming();
        sound->Stop();
        manager->CleanUp();  // back to 200
        if (++sinceFrame == 64) {
            engine.step(1.0 / 60.0);  // lets the swept sources go
            sinceFrame = 0;
        }
        state.ResumeTiming();
    }
    state.counters["persistent"] = static_cast<double>(manager->persistentCount());
    KiboUtils::Sound::SoundManager::reset();
}
BENCHMARK(BM_PlayWith200Persistent);

}  // namespace
