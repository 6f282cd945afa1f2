#pragma once
// A named volume layer of the sound manager ("BACKGROUND", "VOICE", "SFX") and the clips on it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace KiboUtils::Sound {

class SoundClip;

class SoundLayer : public std::enable_shared_from_this<SoundLayer> {
public:
    using VolumeDelegate = std::function<void(float newVolume)>;

    explicit SoundLayer(std::string name);
    // The clips are copied into the layer and keep the parent layer they had.
    SoundLayer(std::string name, const std::vector<std::shared_ptr<SoundClip>>& soundsList);

    const std::string& Name() const { return _name; }
    float Volume() const { return _volume; }
    // Kept within [0, 1]; raises VolumeChangedEvent on every assignment, also when nothing changed.
    void setVolume(float volume);

    // Whether the current sound manager manages this layer.
    bool isActive() const;

    // Appends the clip (once) and makes this layer its parent.
    void addSound(const std::shared_ptr<SoundClip>& sound);
    std::vector<std::shared_ptr<SoundClip>> getSoundList() const { return sounds; }
    std::shared_ptr<SoundClip> getSoundByName(const std::string& name) const;
    bool hasSound(const std::shared_ptr<SoundClip>& sound) const;
    bool hasSound(const std::string& name) const;

    kibo::Event<float> VolumeChangedEvent;

private:
    friend class SoundClip;
    void removeSound(const SoundClip* sound);
    void appendIfMissing(const std::shared_ptr<SoundClip>& sound);

    std::string _name;
    float _volume = 1.0f;
    std::vector<std::shared_ptr<SoundClip>> sounds;
};

}  // namespace KiboUtils::Sound
