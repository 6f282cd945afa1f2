#pragma once
// The output a player uses when none is installed: voices of the running engine's mixer, rendered by
// the sound device in a window and by the audio system's null device, at the game clock, in headless
// runs.

#include <memory>
#include <vector>

#include "engine/video/VideoAudioOutput.h"

namespace kibo {

class Mixer;
struct Voice;

class MixerVideoOutput : public VideoAudioOutput {
public:
    explicit MixerVideoOutput(std::shared_ptr<Mixer> mixer);
    ~MixerVideoOutput() override;

    void attach(std::shared_ptr<AudioStream> stream) override;
    void detach(const AudioStream& stream) override;

    // An output on the running engine's mixer; none without an engine or without its audio system.
    static std::unique_ptr<MixerVideoOutput> forRunningEngine();

private:
    std::shared_ptr<Mixer> mixer_;
    std::vector<std::shared_ptr<Voice>> voices_;
};

}  // namespace kibo
