/*
 * Plays a voice clip chosen by the scene object's name when the pointer enters, and stops it when
 * the pointer leaves. playingSound links the two events: it holds the sound that the exit must
 * stop.
 */
#include "framework/Interface/NameSayer.h"

#include "engine/core/SceneObject.h"
#include "framework/Data/SettingsFactory.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundClip.h"
#include "framework/Sound/SoundLayer.h"
#include "framework/Sound/SoundManager.h"

namespace KiboUtils::Interface {

using Sound::SoundManager;

KIBO_REGISTER_COMPONENT(NameSayer, "NameSayer")

void NameSayer::describe(kibo::TypeBuilder<NameSayer>&) {}

void NameSayer::onStart() {
    sManager = SoundManager::getInstance();
    KiboUtils::Data::ISettings* settings = KiboUtils::Data::SettingsFactory::Settings();
    // The stored voice volume is applied only when both the layer and the settings exist.
    if (auto layer = sManager->getLayerByName(SoundManager::VOICE); layer && settings) layer->setVolume(settings->voiceVolume());
}

void NameSayer::mouseEnter(const kibo::PointerEventData&) {
    // Still null if the pointer enters before onStart has run.
    if (!sManager) return;
    auto layer = sManager->getLayerByName(SoundManager::VOICE);
    auto clip = layer ? layer->getSoundByName(sceneObject().name()) : nullptr;
    if (!clip) return;
    playingSound = sManager->Play(clip);
}

void NameSayer::mouseExit(const kibo::PointerEventData&) {
    if (playingSound) playingSound->Stop();
    // Dropping the handle keeps a second exit from stopping the same sound again.
    playingSound.reset();
}

}  // namespace KiboUtils::Interface
