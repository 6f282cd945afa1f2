#pragma once
// A group that sources send their output to; its volume scales everything routed through it.
// Scene data names a group by its name ("Master"); every use of a name gets the same group.

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/FieldCodecs.h"

namespace kibo {

class MixerGroup {
public:
    explicit MixerGroup(std::string name, float volume = 1.0f) : name_(std::move(name)) { setVolume(volume); }

    // The process-wide group of that name, made on first use.
    static std::shared_ptr<MixerGroup> named(const std::string& name);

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

template <>
struct ResourceTraits<MixerGroup> {
    static std::shared_ptr<MixerGroup> load(const std::string& name) { return name.empty() ? nullptr : MixerGroup::named(name); }
    static std::string pathOf(const MixerGroup& group) { return group.name(); }
};

}  // namespace kibo
