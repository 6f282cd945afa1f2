#pragma once
// One playback of a SoundClip through an audio source on a scene object, with pause, stop, seek,
// loop and a completion event. The source is created at the first play and belongs to the object.

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace KiboUtils::Sound {

class SoundClip;
class SoundLayer;
class SoundManagerEventProccessor;

class AudibleSound : public std::enable_shared_from_this<AudibleSound> {
public:
    using AudibleSoundDelegate = std::function<void(const std::shared_ptr<AudibleSound>& target)>;

    // Constructs the playback and starts it at once. A failed construction is logged; the object
    // exists but cannot play.
    static std::shared_ptr<AudibleSound> create(std::shared_ptr<SoundClip> sound, kibo::Ref<kibo::SceneObject> target);
    ~AudibleSound();

    // Raised when a non-looping playback reaches its end (never after Stop).
    kibo::Event<const std::shared_ptr<AudibleSound>&> SoundComplete;

    bool loop() const;
    void setLoop(bool loop);
    bool UpdateVolumeFromLayer() const { return _updateVolumeFromLayer; }
    void setUpdateVolumeFromLayer(bool follow);
    bool isPlaying() const;
    double Length() const;
    // The source's own volume (0 without a source).
    float ActualVolume() const;
    void setActualVolume(float volume);
    // Playback time in seconds; a write beyond the clip goes to its end and re-times the completion.
    double Position() const;
    void setPosition(double seconds);
    const std::shared_ptr<SoundClip>& Sound() const { return _sound; }
    std::string Name() const;

    // Starts, resumes after a pause, or starts over after completion or Stop.
    void Play();
    void Pause(bool removeFromPlaying);
    void Stop();
    // Destroys the audio source and forgets it.
    void CleanUp();

    kibo::AudioSource* source() const { return _source.get(); }
    kibo::SceneObject* targetSceneObject() const { return _target.get(); }

private:
    AudibleSound(std::shared_ptr<SoundClip> sound, kibo::Ref<kibo::SceneObject> target);
    void construct();
    void startDispatcher();
    void stopDispatcher();
    bool subscribeToLayer();
    void unsubscribeFromLayer();
    void onLayerVolume(float volume);
    static kibo::Routine dispatchCompleteEvent(std::shared_ptr<AudibleSound> self);

    std::shared_ptr<SoundClip> _sound;
    bool _updateVolumeFromLayer = true;
    kibo::RoutineHandle dispatcher;
    kibo::Ref<kibo::AudioSource> _source;
    kibo::Ref<kibo::SceneObject> _target;
    kibo::Ref<SoundManagerEventProccessor> proccessor;
    bool hasProccessor_ = false;
    std::weak_ptr<SoundLayer> subscribedLayer_;
    kibo::SubscriptionId volumeSubscription_ = 0;
};

}  // namespace KiboUtils::Sound
