#pragma once
// The single place through which scenes play sound: named volume layers, the clips registered on
// them, and the playbacks started from them. One manager at a time, created on first use; it is
// dropped when an object carrying a SoundManagerEventProccessor is destroyed and by reset().

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace KiboUtils::Sound {

class SoundLayer;
class SoundClip;
class AudibleSound;
class SoundPlaylist;

class SoundManager {
public:
    static constexpr const char* BACKGROUND = "BACKGROUND";
    static constexpr const char* VOICE = "VOICE";
    static constexpr const char* SFX = "SFX";

    using SoundManagerCreated = std::function<void(SoundManager&)>;
    using ClipList = std::vector<std::shared_ptr<kibo::AudioClip>>;
    using SoundList = std::vector<std::shared_ptr<SoundClip>>;
    using SoundArray = std::shared_ptr<SoundList>;

    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The current manager, created on first use (raising OnSoundManagerCreated); makes a new
    // "DEFAULT_SOUND_PLAYER" object when the old one is gone.
    static std::shared_ptr<SoundManager> getInstance();
    // The current manager without creating one.
    static SoundManager* current();
    static void reset();
    // Raised once for every newly created manager.
    static inline kibo::Event<SoundManager&> OnSoundManagerCreated;
    // The output group of every audio source created while it is set.
    static void setMixer(std::shared_ptr<kibo::MixerGroup> mixer);
    static std::shared_ptr<kibo::MixerGroup> getMixer();

    kibo::SceneObject* DefaultSceneObject() const { return defaultSceneObject.get(); }

    std::shared_ptr<SoundLayer> addLayer(const std::string& name);
    // Fails when a managed layer has the same name.
    std::shared_ptr<SoundLayer> addLayer(const std::shared_ptr<SoundLayer>& layer);

    std::shared_ptr<SoundClip> addSound(const std::shared_ptr<kibo::AudioClip>& clip);
    std::shared_ptr<SoundClip> addSound(const std::shared_ptr<kibo::AudioClip>& clip, const std::string& layer);
    std::shared_ptr<SoundClip> addSound(const std::shared_ptr<kibo::AudioClip>& clip, const std::shared_ptr<SoundLayer>& layer);
    SoundList addSounds(const ClipList& clips);
    SoundList addSounds(const ClipList& clips, const std::string& layer);
    SoundList addSounds(const ClipList& clips, const std::shared_ptr<SoundLayer>& layer);

    std::vector<std::shared_ptr<SoundLayer>> getLayers() const { return layers; }
    const std::vector<std::shared_ptr<SoundLayer>>& layerList() const { return layers; }
    std::shared_ptr<SoundLayer> getLayerByName(const std::string& name) const;

    // nullptr, with a warning, for a missing clip or target, or a clip the manager does not manage.
    std::shared_ptr<AudibleSound> Play(const std::shared_ptr<SoundClip>& sound);
    std::shared_ptr<AudibleSound> Play(const std::shared_ptr<SoundClip>& sound, const kibo::Ref<kibo::SceneObject>& playOn,
                                       bool tryToReUse);
    // Routines for the caller to run: wait, in game time, then play (the result is dropped).
    kibo::Routine PlayWithDelay(std::shared_ptr<SoundClip> sound, float delayInSeconds);
    kibo::Routine PlayWithDelay(std::shared_ptr<SoundClip> sound, kibo::Ref<kibo::SceneObject> playOn, float delayInSeconds);

    // A list is copied; an array is kept as it is (later changes to it are seen by the playlist).
    std::shared_ptr<SoundPlaylist> createPlaylist(const SoundList& sounds);
    std::shared_ptr<SoundPlaylist> createPlaylist(const SoundList& sounds, const kibo::Ref<kibo::SceneObject>& playOn);
    std::shared_ptr<SoundPlaylist> createPlaylist(const SoundArray& sounds);
    std::shared_ptr<SoundPlaylist> createPlaylist(const SoundArray& sounds, const kibo::Ref<kibo::SceneObject>& playOn);

    std::vector<std::shared_ptr<AudibleSound>> getAudibleSounds() const { return currentlyPlayingSounds; }
    std::vector<std::shared_ptr<AudibleSound>> getAudibleSoundByName(const std::string& name) const;
    std::vector<std::shared_ptr<AudibleSound>> getAudibleSoundsByLayer(const std::shared_ptr<SoundLayer>& layer) const;
    std::vector<std::shared_ptr<AudibleSound>> getAudibleSoundsByLayer(const std::string& layerName) const;
    std::size_t persistentCount() const { return persistentAudibleList.size(); }

    void StopAll();
    bool IsPlaying(const std::shared_ptr<SoundClip>& soundClip) const;
    // Destroys the sources of every sound that is not playing and forgets those sounds.
    void CleanUp();

    int MaxAudioSourceThershold = 200;

private:
    friend class AudibleSound;
    void addPlaying(const std::shared_ptr<AudibleSound>& sound);
    void removePlaying(const AudibleSound* sound);
    std::shared_ptr<SoundLayer> requireLayer(const std::string& name) const;

    std::vector<std::shared_ptr<SoundLayer>> layers;
    std::shared_ptr<SoundLayer> defaultLayer;
    std::vector<std::shared_ptr<AudibleSound>> currentlyPlayingSounds;
    std::vector<std::shared_ptr<AudibleSound>> persistentAudibleList;
    kibo::Ref<kibo::SceneObject> defaultSceneObject;
};

}  // namespace KiboUtils::Sound
