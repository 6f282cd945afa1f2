/*
 * Runs the song screen around one playback held in sound. Start loads the song chosen by
 * globalIndex, registers it on the voice layer, plays it and wires up the widgets. Pause keeps the
 * playback so that Play can resume it, while Stop and natural completion drop it, so that the next
 * Play builds a new one. Each update moves the seek bar along with the song unless the user holds
 * the bar, and a release writes the bar's value back as the position.
 */
#include "framework/Sound/AudioPlayer.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Console.h"
#include "engine/ui/EventSystem.h"
#include "framework/Data/SettingsFactory.h"
#include "framework/Events/MouseEventSystem.h"
#include "framework/Events/SceneObjectExtension.h"
#include "framework/Interface/Events/NavigationEventSystem.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundClip.h"
#include "framework/Sound/SoundManager.h"

namespace KiboUtils::Sound {

KIBO_REGISTER_COMPONENT(AudioPlayer, "AudioPlayer")

namespace {
// The stored movie volume; full volume, with a warning, when no settings are installed.
float storedMovieVolume() {
    // Clamped on reading as well as on writing, so a stored value of 1.5 reaches the slider and
    // the source as 1.
    if (Data::ISettings* settings = Data::SettingsFactory::Settings()) return std::clamp(settings->MovieVolume(), 0.0f, 1.0f);
    kibo::Console::warning("No settings are installed; the song plays at full volume.");
    return 1.0f;
}

void storeMovieVolume(float volume) {
    if (Data::ISettings* settings = Data::SettingsFactory::Settings())
        settings->setMovieVolume(std::clamp(volume, 0.0f, 1.0f));
    else
        kibo::Console::warning("No settings are installed; the movie volume is not stored.");
}
}  // namespace

void AudioPlayer::describe(kibo::TypeBuilder<AudioPlayer>& t) {
    t.field("backBtn", &AudioPlayer::backBtn)
        .field("image", &AudioPlayer::image)
        .field("playButton", &AudioPlayer::playButton)
        .field("stopButton", &AudioPlayer::stopButton)
        .field("pauseButton", &AudioPlayer::pauseButton)
        .field("seekBar", &AudioPlayer::seekBar)
        .field("volume", &AudioPlayer::volume);
}

// The clip and the seek range are set up before Play, which needs mainClip. Play also runs before
// the volume handler is attached, so its first write to the slider does not come back through
// onVolume.
void AudioPlayer::onStart() {
    sManager = SoundManager::getInstance();
    // Songs count from 1 and children from 0: globalIndex 3 loads "Songs/cap3" and shows child 2.
    if (image) image->setCurrentChildIndex(globalIndex - 1);
    rAudio = kibo::AudioClip::load("Songs/cap" + std::to_string(globalIndex));
    if (rAudio) mainClip = sManager->addSound(rAudio, SoundManager::VOICE);
    // The bar's range is the song's length in seconds, so its value can be used as a position
    // without conversion.
    if (seekBar) seekBar->setMaxValue(rAudio ? static_cast<float>(rAudio->length()) : 0.0f);
    Play();

    // Handlers hold a weak reference: the widgets may outlive this component by a frame.
    kibo::Ref<AudioPlayer> self(this);
    if (volume) volume->onValueChanged.subscribe([self](float v) {
        if (AudioPlayer* player = self.get()) player->onVolume(v);
    });
    // The outer lambda borrows self, but each click handler copies it together with the action,
    // because the handlers run after onStart has returned.
    auto bind = [&self](const kibo::Ref<kibo::Button>& button, void (AudioPlayer::*action)()) {
        if (button) button->onClick.subscribe([self, action] {
            if (AudioPlayer* player = self.get()) (player->*action)();
        });
    };
    bind(playButton, &AudioPlayer::Play);
    bind(pauseButton, &AudioPlayer::Pause);
    bind(stopButton, &AudioPlayer::Stop);
    if (backBtn) {
        // The navigator hears this scene's navigation events only once it has been asked for here.
        Interface::Navigation::Navigator::getInstance();
        Events::SceneObjectExtension::GetOrAddComponent<Events::MouseEventSystem>(*backBtn)->subscribe(
            [self](kibo::SceneObject* target, Events::MouseEventType type) {
                if (AudioPlayer* player = self.get()) player->onBack(target, type);
            });
    } else {
        kibo::Console::error("AudioPlayer on \"" + sceneObject().path() + "\" has no back button.");
    }
}

// The two buttons swap places, and their state doubles as the record of whether the song should be
// running, which pauseShowing reads back.
void AudioPlayer::showPlaying(bool playing) {
    if (playButton) playButton->sceneObject().setActive(!playing);
    if (pauseButton) pauseButton->sceneObject().setActive(playing);
}

bool AudioPlayer::pauseShowing() const { return pauseButton && pauseButton->sceneObject().activeSelf(); }

// A kept playback is continued with the volume it has. Otherwise a new one is made from mainClip
// and given the stored movie volume; if that fails, sound stays empty and the play button is
// shown.
void AudioPlayer::Play() {
    if (sound) {
        sound->Play();
    } else {
        if (!mainClip) {
            kibo::Console::warning("There is no song to play.");
            showPlaying(false);
            return;
        }
        sound = mainClip->Play();
        if (!sound) {
            kibo::Console::warning("The song " + mainClip->Name() + " could not be played.");
            showPlaying(false);
            return;
        }
        const float stored = storedMovieVolume();
        if (volume) {
            volume->setMaxValue(1.0f);
            volume->setValue(stored);
        }
        sound->setActualVolume(stored);
        kibo::Ref<AudioPlayer> self(this);
        // The id is kept because forgetSound needs it to detach from this particular playback.
        completeSubscription = sound->SoundComplete.subscribe([self](const std::shared_ptr<AudibleSound>&) {
            if (AudioPlayer* player = self.get()) player->onSoundComplete();
        });
    }
    showPlaying(true);
}

void AudioPlayer::Pause() {
    showPlaying(false);
    if (sound) sound->Pause(false);
}

void AudioPlayer::Stop() {
    if (sound) {
        sound->Stop();
        forgetSound();
    }
    showPlaying(false);
}

// Unsubscribes before letting go, since the manager's lists may still hold the playback and its
// event would otherwise keep this handler.
void AudioPlayer::forgetSound() {
    if (sound) sound->SoundComplete.unsubscribe(completeSubscription);
    sound.reset();
}

void AudioPlayer::onSoundComplete() {
    forgetSound();
    showPlaying(false);
}

// The value is stored even when nothing plays, so the next new playback starts with it.
void AudioPlayer::onVolume(float vol) {
    if (sound) sound->setActualVolume(vol);
    storeMovieVolume(vol);
}

void AudioPlayer::onBack(kibo::SceneObject*, Events::MouseEventType type) {
    // A click, not any event: on the desktop a pointer merely passing over the button would leave.
    if (type != Events::MouseEventType::CLICK) return;
    using namespace Interface::Events;
    NavigationEventSystem::getInstance().dispatchNavivigationStartEvent(
        std::make_shared<NavigationEventParams>(EventType::START, NavigationTargetType::CAPITOL, ""));
}

void AudioPlayer::update() {
    if (!sound) {
        // Ends a drag that was under way when the song finished, so that the later release does
        // not seek.
        seeking = false;
        if (seekBar) seekBar->setValueWithoutNotify(0);
        showPlaying(false);
        return;
    }
    if (!seekBar) return;
    // A press on the bar is noticed before the bar follows the song, so that a plain tap seeks too.
    kibo::EventSystem* events = kibo::EventSystem::current();
    if (kibo::Input::getMouseButtonDown(0) && events && events->currentSelectedGameObject() == &seekBar->sceneObject()) {
        kibo::Console::log("should start seeking!");
        seeking = true;
    }
    if (!seeking) seekBar->setValueWithoutNotify(static_cast<float>(sound->Position()));
    if (kibo::Input::getMouseButtonUp(0) && seeking) {
        kibo::Console::log("should stop seeking!");
        seeking = false;
        sound->setPosition(seekBar->value());
        // The pause button showing means the song was running before the drag, so it goes on from
        // the new place. A paused song moves to the new position and stays paused.
        if (pauseShowing()) sound->Play();
    }
}

void AudioPlayer::onDestroy() {
    forgetSound();
    mainClip.reset();
    rAudio.reset();
}

}  // namespace KiboUtils::Sound
