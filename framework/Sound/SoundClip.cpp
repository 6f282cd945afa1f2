/*
 * Ties a clip to its layer, keeping the layer's list and the clip's weak parent link in step, and
 * hands playback to the manager.
 */
#include "framework/Sound/SoundClip.h"

#include <algorithm>
#include <cmath>

#include "framework/Sound/SoundLayer.h"
#include "framework/Sound/SoundManager.h"

namespace KiboUtils::Sound {

SoundClip::SoundClip(std::shared_ptr<kibo::AudioClip> clip) : _clip(std::move(clip)) {}

void SoundClip::setParentLayer(const std::shared_ptr<SoundLayer>& layer) {
    std::shared_ptr<SoundLayer> old = _parentLayer.lock();
    // Clearing the parent still goes ahead when the old layer has died, so that hadParentLayer_
    // becomes false.
    if (old == layer && (layer || !hadParentLayer_)) return;
    if (old) old->removeSound(this);
    if (layer) layer->appendIfMissing(shared_from_this());
    _parentLayer = layer;
    hadParentLayer_ = layer != nullptr;
}

void SoundClip::setRelativeVolume(float volume) {
    // NaN is tested first because std::clamp would let it through.
    _relativeVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

std::shared_ptr<AudibleSound> SoundClip::Play() {
    if (!hadParentLayer_) return nullptr;
    // A layer that no longer exists belonged to a dropped manager, which Play reports.
    if (std::shared_ptr<SoundLayer> layer = ParentLayer()) layer->appendIfMissing(shared_from_this());
    auto manager = SoundManager::getInstance();
    return manager->Play(shared_from_this(), manager->DefaultSceneObject(), false);
}

}  // namespace KiboUtils::Sound
