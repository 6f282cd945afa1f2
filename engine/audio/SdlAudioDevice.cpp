/*
 * Connects SDL's audio thread to the mixer: open() starts the device, and SDL then calls
 * callback() whenever it needs another block.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioStream.h"

namespace kibo {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::shared_ptr<Mixer> mixer, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(std::move(mixer)));
    SDL_AudioSpec want{};
    want.freq = AudioStream::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioStream::kChannels;
    // 1024 frames last about 21 ms at 48000 Hz.
    want.samples = 1024;
    want.callback = &SdlAudioDevice::callback;
    // The object is on the heap, so this address stays valid when the unique_ptr is returned.
    want.userdata = device.get();
    // SDL converts to whatever the hardware wants.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device->device_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Zero means open() failed and has already released the subsystem.
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for the callback to return
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::callback(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // 8192 bytes are 1024 frames of two 4-byte floats.
    auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * AudioStream::kChannels);
    device->mixer_->render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace kibo
