/*
 * Owns the mixer and decides what drives it. With an output device, the device's callback renders;
 * without one, readInput() renders the frames that game time has gained and passes them to the WAV
 * capture if one is open. The two never render together, since readInput() returns at once when a
 * device exists.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/platform/Console.h"

namespace kibo {
namespace {

const EngineSystemRegistrar registrar{[](Engine& engine) { return std::make_unique<AudioSystem>(engine); }};

constexpr std::size_t kBlockFrames = 4096;

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : mixer_(std::make_shared<Mixer>()) {
    if (!engine.headless()) {
        std::string error;
        device_ = SdlAudioDevice::open(mixer_, error);
        if (!device_) Console::warning("Audio: no output device (" + error + "); sound follows the game clock silently.");
    }
}

AudioSystem::~AudioSystem() {
    // Closing the device first ends its callbacks into the mixer. The capture is closed explicitly
    // so that a failed write is still logged.
    device_.reset();
    stopCapture();
}

AudioSystem* AudioSystem::of(Engine& engine) { return engine.system<AudioSystem>(); }

std::shared_ptr<Mixer> AudioSystem::sharedMixer() {
    if (Engine* engine = Engine::current())
        if (AudioSystem* system = of(*engine)) return system->mixer_;
    // Never deleted, so it stays usable for objects destroyed during static teardown.
    static auto* spare = new std::shared_ptr<Mixer>(std::make_shared<Mixer>());
    return *spare;
}

void AudioSystem::readInput(Engine& engine) {
    if (device_) return;
    // The target comes from total time, not from summed frame steps, so rounding errors do not
    // pile up: at 144 frames per second the steps are 333, 334 and 333, exactly 1000 after three.
    // If time stands still or goes back, nothing is rendered.
    const auto target = static_cast<std::int64_t>(std::llround(engine.timeState().time * AudioStream::kSampleRate));
    std::int64_t pending = target - rendered_;
    const bool capturing = capture_.isOpen();
    if (capturing) block_.resize(kBlockFrames * AudioStream::kChannels);
    while (pending > 0) {
        // A long step is split to fit block_: 12000 frames render as 4096, 4096 and 3808.
        auto n = static_cast<std::size_t>(std::min<std::int64_t>(pending, kBlockFrames));
        mixer_->render(capturing ? block_.data() : nullptr, n);
        if (capturing) capture_.write(block_.data(), n);
        pending -= static_cast<std::int64_t>(n);
        rendered_ += static_cast<std::int64_t>(n);
    }
}

bool AudioSystem::startCapture(const std::filesystem::path& file) {
    // The test is for a device, so a windowed run whose device failed to open can capture too.
    if (device_) {
        Console::error("Audio capture works in headless runs only; " + file.string() + " is not written.");
        return false;
    }
    std::string error;
    if (!capture_.open(file, AudioStream::kSampleRate, AudioStream::kChannels, error)) {
        Console::error("Audio capture: cannot create " + file.string() + ": " + error);
        return false;
    }
    captureFile_ = file;
    return true;
}

bool AudioSystem::stopCapture() {
    if (!capture_.isOpen()) return true;
    bool ok = capture_.close();
    if (!ok) Console::error("Audio capture: " + captureFile_.string() + " could not be written completely.");
    return ok;
}

}  // namespace kibo
