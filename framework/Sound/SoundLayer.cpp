/*
 * Keeps a layer's volume and its list of clips. Adding a clip goes through the clip's
 * setParentLayer, which takes it off its previous layer, so both sides change together. Volume
 * changes are announced to subscribers through an event.
 */
#include "framework/Sound/SoundLayer.h"

#include <algorithm>
#include <cmath>

#include "framework/Sound/SoundClip.h"
#include "framework/Sound/SoundManager.h"

namespace KiboUtils::Sound {

SoundLayer::SoundLayer(std::string name) : _name(std::move(name)) {}

SoundLayer::SoundLayer(std::string name, const std::vector<std::shared_ptr<SoundClip>>& soundsList)
    : _name(std::move(name)), sounds(soundsList) {}

void SoundLayer::setVolume(float volume) {
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    VolumeChangedEvent.raise(_volume);
}

// Compares by address, so a layer that merely shares a managed layer's name is not active. Asking
// does not create a manager.
bool SoundLayer::isActive() const {
    const SoundManager* manager = SoundManager::current();
    if (!manager) return false;
    for (const auto& layer : manager->layerList())
        if (layer.get() == this) return true;
    return false;
}

void SoundLayer::addSound(const std::shared_ptr<SoundClip>& sound) {
    if (!sound) return;
    // Appended here because setParentLayer returns early, without touching the list, when this
    // layer is already the parent.
    appendIfMissing(sound);
    sound->setParentLayer(shared_from_this());
}

std::shared_ptr<SoundClip> SoundLayer::getSoundByName(const std::string& name) const {
    for (const auto& sound : sounds)
        if (sound && sound->Clip() && sound->Clip()->name() == name) return sound;
    return nullptr;
}

bool SoundLayer::hasSound(const std::shared_ptr<SoundClip>& sound) const {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

bool SoundLayer::hasSound(const std::string& name) const {
    auto found = getSoundByName(name);
    return found && hasSound(found);
}

// Leaves the clip's parent link alone; setParentLayer updates it afterwards.
void SoundLayer::removeSound(const SoundClip* sound) {
    std::erase_if(sounds, [sound](const auto& s) { return s.get() == sound; });
}

void SoundLayer::appendIfMissing(const std::shared_ptr<SoundClip>& sound) {
    if (!hasSound(sound)) sounds.push_back(sound);
}

}  // namespace KiboUtils::Sound
