#pragma once
// A headless engine at 60 frames a second with a fresh sound manager, and clips of exact lengths.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavWriter.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundClip.h"
#include "framework/Sound/SoundLayer.h"
#include "framework/Sound/SoundManager.h"
#include "tests/support/TestEngine.h"

namespace KiboUtils::Sound::test {

inline std::shared_ptr<kibo::AudioClip> clipOf(const std::string& name, double seconds) {
    auto frames = static_cast<std::size_t>(seconds * kibo::AudioStream::kSampleRate);
    return std::make_shared<kibo::AudioClip>(name, "", std::vector<float>(frames * 2, 0.1f));
}

// A WAV file of exactly `seconds` at the mixer's rate, for scenes that load their clips by path.
inline void writeClipFile(const std::filesystem::path& file, double seconds) {
    std::filesystem::create_directories(file.parent_path());
    kibo::WavWriter wav;
    std::string error;
    ASSERT_TRUE(wav.open(file, kibo::AudioStream::kSampleRate, 2, error)) << error;
    std::vector<float> samples(static_cast<std::size_t>(seconds * kibo::AudioStream::kSampleRate) * 2, 0.1f);
    wav.write(samples.data(), samples.size() / 2);
    ASSERT_TRUE(wav.close());
}

struct SoundFixture : ::testing::Test {
    SoundFixture() { SoundManager::reset(); }
    ~SoundFixture() override {
        SoundManager::reset();
        SoundManager::setMixer(nullptr);
    }
    std::shared_ptr<SoundManager> manager() { return SoundManager::getInstance(); }
    // Registers a clip of `seconds` on a layer of the current manager.
    std::shared_ptr<SoundClip> sound(const std::string& name, double seconds, const std::string& layer = SoundManager::SFX) {
        return manager()->addSound(clipOf(name, seconds), layer);
    }

    kibo::test::TestEngine t;  // 1/60 s a frame
};

}  // namespace KiboUtils::Sound::test
