#pragma once
// The audio-track screen: plays one chapter song on the "VOICE" layer with play, pause and stop
// buttons, a seek bar, a volume slider bound to the stored movie volume, and a back button.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/Events/MouseEventType.h"
#include "framework/Visual/ObjectSequence.h"

namespace KiboUtils::Sound {

class SoundManager;
class SoundClip;
class AudibleSound;

class AudioPlayer : public kibo::Component {
    KIBO_COMPONENT(AudioPlayer)
public:
    // The song to play: "Songs/cap" + globalIndex.
    static inline int globalIndex = 1;

    kibo::Ref<kibo::SceneObject> backBtn;
    kibo::Ref<Visual::ObjectSequence> image;
    kibo::Ref<kibo::Button> playButton;
    kibo::Ref<kibo::Button> stopButton;
    kibo::Ref<kibo::Button> pauseButton;
    kibo::Ref<kibo::Slider> seekBar;
    kibo::Ref<kibo::Slider> volume;

    bool seeking = false;
    std::shared_ptr<SoundManager> sManager;
    std::shared_ptr<SoundClip> mainClip;
    std::shared_ptr<AudibleSound> sound;
    std::shared_ptr<kibo::AudioClip> rAudio;

    void Play();
    void Pause();
    void Stop();

protected:
    void onStart() override;
    void update() override;
    void onDestroy() override;

private:
    void showPlaying(bool playing);
    bool pauseShowing() const;
    void onSoundComplete();
    void onVolume(float vol);
    void onBack(kibo::SceneObject* target, Events::MouseEventType type);
    void forgetSound();

    kibo::SubscriptionId completeSubscription = 0;
};

}  // namespace KiboUtils::Sound
