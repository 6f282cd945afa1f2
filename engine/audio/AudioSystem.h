#pragma once
// The engine's sound output. In the window build an SDL audio device pulls the mix on its own thread;
// in headless runs (or when no device opens) a null device renders, in the input stage of every
// frame, exactly as many sample frames as game time has advanced, so playback time follows the game
// clock. A headless run can also write its mix to a WAV file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/EngineSystem.h"

namespace kibo {

class SdlAudioDevice;

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    int order() const override { return -100; }
    void readInput(Engine& engine) override;

    static AudioSystem* of(Engine& engine);
    // The mixer of the running engine's audio system (a silent spare one when there is none).
    static std::shared_ptr<Mixer> sharedMixer();

    const std::shared_ptr<Mixer>& mixer() const { return mixer_; }
    bool realDevice() const { return device_ != nullptr; }
    // Sample frames rendered so far by the null device.
    std::int64_t renderedFrames() const { return rendered_; }

    // Starts writing the mix to a WAV file (headless runs only). False, with the reason logged, when
    // the file cannot be created or a real device plays.
    bool startCapture(const std::filesystem::path& file);
    bool stopCapture();

private:
    std::shared_ptr<Mixer> mixer_;
    std::unique_ptr<SdlAudioDevice> device_;
    std::int64_t rendered_ = 0;
    WavWriter capture_;
    std::filesystem::path captureFile_;
    std::vector<float> block_;
};

}  // namespace kibo
