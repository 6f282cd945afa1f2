#pragma once
// A group that sources send their output to; its volume scales everything routed through it.

#include <atomic>
#include <string>

namespace kibo {

class MixerGroup {
public:
    explicit MixerGroup(std::string name, float volume = 1.0f) : name_(std::move(name)) { setVolume(volume); }

    const std::string& name() const { return name_; }
    // Read by the mixing thread while the game changes it.
    float volume() const { return volume_.load(std::memory_order_relaxed); }
    // Kept within [0, 1].
    void setVolume(float volume) {
        volume_.store(volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume), std::memory_order_relaxed);
    }

private:
    std::string name_;
    std::atomic<float> volume_{1.0f};
};

}  // namespace kibo
