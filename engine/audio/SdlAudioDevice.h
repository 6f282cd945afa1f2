#pragma once
// The SDL audio device: its thread pulls the mix from the mixer.

#include <memory>
#include <string>

#include "engine/audio/Mixer.h"

namespace kibo {

class SdlAudioDevice {
public:
    // Opens the default output device; nullptr, with `error` set, when none can be opened.
    static std::unique_ptr<SdlAudioDevice> open(std::shared_ptr<Mixer> mixer, std::string& error);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

private:
    explicit SdlAudioDevice(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}
    static void callback(void* self, unsigned char* stream, int bytes);

    std::shared_ptr<Mixer> mixer_;
    unsigned int device_ = 0;
};

}  // namespace kibo
