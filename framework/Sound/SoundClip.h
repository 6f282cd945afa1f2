#pragma once
// An audio clip registered on a sound layer, with a volume relative to the layer's.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace KiboUtils::Sound {

class SoundLayer;
class AudibleSound;

class SoundClip : public std::enable_shared_from_this<SoundClip> {
public:
    explicit SoundClip(std::shared_ptr<kibo::AudioClip> clip);

    // The layer the clip belongs to; nullptr when it has none (or the layer no longer exists).
    std::shared_ptr<SoundLayer> ParentLayer() const { return _parentLayer.lock(); }
    // Moves the clip out of its old layer's list into the new one's.
    void setParentLayer(const std::shared_ptr<SoundLayer>& layer);
    // Whether a layer was ever given, even one that no longer exists.
    bool hadParentLayer() const { return hadParentLayer_; }

    float RelativeVolume() const { return _relativeVolume; }
    // Kept within [0, 1]; sounds already playing keep their volume.
    void setRelativeVolume(float volume);

    const std::shared_ptr<kibo::AudioClip>& Clip() const { return _clip; }
    std::string Name() const { return _clip ? _clip->name() : std::string(); }
    double Length() const { return _clip ? _clip->length() : 0.0; }

    // Plays on the manager's default object; nullptr without a layer or when the manager refuses.
    std::shared_ptr<AudibleSound> Play();

private:
    // Weak, so that a layer and its clips do not keep each other alive; a manager that was dropped
    // takes its layers with it unless someone else holds them.
    std::weak_ptr<SoundLayer> _parentLayer;
    bool hadParentLayer_ = false;
    std::shared_ptr<kibo::AudioClip> _clip;
    float _relativeVolume = 1.0f;
};

}  // namespace KiboUtils::Sound
