/*
 * Owns the sound layers and tracks playbacks for the whole program through one shared instance,
 * created on first request. Clips are wrapped and put on a layer first, because Play refuses a
 * clip whose layer is absent or not managed by the current instance. Each playback that Play hands
 * out enters two lists: currentlyPlayingSounds, which the queries and StopAll use, and
 * persistentAudibleList, which keeps playbacks for reuse until CleanUp releases the idle ones.
 */
#include "framework/Sound/SoundManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/platform/Console.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundClip.h"
#include "framework/Sound/SoundLayer.h"
#include "framework/Sound/SoundPlaylist.h"

namespace KiboUtils::Sound {
namespace {

// The slot is allocated once and not freed, so it stays valid for code that runs during static
// destruction.
std::shared_ptr<SoundManager>& instanceSlot() {
    static auto* slot = new std::shared_ptr<SoundManager>();
    return *slot;
}

std::shared_ptr<kibo::MixerGroup>& mixerSlot() {
    static auto* slot = new std::shared_ptr<kibo::MixerGroup>();
    return *slot;
}

// The parameters are taken by value because they must outlive the caller while the routine is
// suspended. The manager and, with onDefault, its default object are looked up after the wait, so
// a manager replaced in the meantime is not used.
kibo::Routine playLater(std::shared_ptr<SoundClip> sound, kibo::Ref<kibo::SceneObject> playOn, bool onDefault,
                        float delayInSeconds) {
    co_await kibo::WaitForSeconds{delayInSeconds};
    auto manager = SoundManager::getInstance();
    manager->Play(sound, onDefault ? kibo::Ref<kibo::SceneObject>(manager->DefaultSceneObject()) : playOn, false);
}

}  // namespace

SoundManager::SoundManager() {
    for (const char* name : {BACKGROUND, VOICE, SFX}) layers.push_back(std::make_shared<SoundLayer>(name));
    // SFX comes last in the list above, so sounds added without a layer go there.
    defaultLayer = layers.back();
}

SoundManager::~SoundManager() = default;

// The default object is checked on each call, not just at creation, so a manager made before the
// engine exists gets its object on a later call, and a lost object is replaced.
std::shared_ptr<SoundManager> SoundManager::getInstance() {
    std::shared_ptr<SoundManager> manager = instanceSlot();
    bool created = false;
    if (!manager) {
        manager = std::make_shared<SoundManager>();
        instanceSlot() = manager;
        created = true;
    }
    if (!manager->defaultSceneObject && kibo::Engine::current())
        manager->defaultSceneObject = kibo::SceneObject::create("DEFAULT_SOUND_PLAYER");
    // Raised after the instance is in its slot, so a handler that calls getInstance gets this
    // manager instead of creating a second one.
    if (created) OnSoundManagerCreated.raise(*manager);
    return manager;
}

SoundManager* SoundManager::current() { return instanceSlot().get(); }

// Empties the slot; the old manager lives on while others hold it, but its layers stop being
// active. The next getInstance builds a new manager with fresh layers.
void SoundManager::reset() { instanceSlot().reset(); }

void SoundManager::setMixer(std::shared_ptr<kibo::MixerGroup> mixer) { mixerSlot() = std::move(mixer); }

std::shared_ptr<kibo::MixerGroup> SoundManager::getMixer() { return mixerSlot(); }

std::shared_ptr<SoundLayer> SoundManager::addLayer(const std::string& name) {
    return addLayer(std::make_shared<SoundLayer>(name));
}

std::shared_ptr<SoundLayer> SoundManager::addLayer(const std::shared_ptr<SoundLayer>& layer) {
    if (!layer) throw kibo::ArgumentNullError("layer");
    // Lookup by name returns the first match, so a second layer of the same name could not be
    // reached. The check comes before the append, and a refused layer leaves the list unchanged.
    for (const auto& existing : layers)
        if (existing->Name() == layer->Name())
            throw kibo::ArgumentError("Layer names should be unique, layer with name " + layer->Name() + " already exists.");
    layers.push_back(layer);
    return layer;
}

std::shared_ptr<SoundLayer> SoundManager::requireLayer(const std::string& name) const {
    auto layer = getLayerByName(name);
    if (!layer) throw kibo::ArgumentError("There is no layer with name " + name + ".", "layer");
    return layer;
}

std::shared_ptr<SoundClip> SoundManager::addSound(const std::shared_ptr<kibo::AudioClip>& clip) {
    return addSound(clip, defaultLayer);
}

std::shared_ptr<SoundClip> SoundManager::addSound(const std::shared_ptr<kibo::AudioClip>& clip, const std::string& layer) {
    return addSound(clip, requireLayer(layer));
}

std::shared_ptr<SoundClip> SoundManager::addSound(const std::shared_ptr<kibo::AudioClip>& clip,
                                                  const std::shared_ptr<SoundLayer>& layer) {
    if (!layer) throw kibo::ArgumentNullError("layer");
    // Each call makes a new SoundClip, so adding the same audio twice gives two entries with their
    // own relative volumes.
    auto sound = std::make_shared<SoundClip>(clip);
    layer->addSound(sound);
    return sound;
}

SoundManager::SoundList SoundManager::addSounds(const ClipList& clips) { return addSounds(clips, defaultLayer); }

SoundManager::SoundList SoundManager::addSounds(const ClipList& clips, const std::string& layer) {
    return addSounds(clips, requireLayer(layer));
}

SoundManager::SoundList SoundManager::addSounds(const ClipList& clips, const std::shared_ptr<SoundLayer>& layer) {
    if (!layer) throw kibo::ArgumentNullError("layer");
    SoundList out;
    out.reserve(clips.size());
    // Results keep the order of the input: out[2] wraps clips[2].
    for (const auto& clip : clips) out.push_back(addSound(clip, layer));
    return out;
}

std::shared_ptr<SoundLayer> SoundManager::getLayerByName(const std::string& name) const {
    for (const auto& layer : layers)
        if (layer->Name() == name) return layer;
    return nullptr;
}

std::shared_ptr<AudibleSound> SoundManager::Play(const std::shared_ptr<SoundClip>& sound) {
    return Play(sound, kibo::Ref<kibo::SceneObject>(DefaultSceneObject()), false);
}

// Returns nullptr with a warning when the clip, the target or an active layer is missing. With
// tryToReUse an idle playback of the same clip is restarted on the object it already has, and
// playOn serves only when a new one must be made.
std::shared_ptr<AudibleSound> SoundManager::Play(const std::shared_ptr<SoundClip>& sound,
                                                 const kibo::Ref<kibo::SceneObject>& playOn, bool tryToReUse) {
    kibo::SceneObject* target = playOn.get();
    if (!sound || !target) {
        kibo::Console::warning("Invalid parameters:" + (sound ? sound->Name() : std::string()) + "," +
                               (target ? target->name() : std::string()));
        return nullptr;
    }
    // Runs before a new source is added. Playbacks still running are kept, so the list can grow
    // past the threshold when all of them are busy.
    if (static_cast<int>(persistentAudibleList.size()) >= MaxAudioSourceThershold) CleanUp();
    if (!sound->hadParentLayer()) {
        kibo::Console::warning("Cannot play " + sound->Name() + " because it's not on a layer!");
        return nullptr;
    }
    std::shared_ptr<SoundLayer> layer = sound->ParentLayer();
    if (!layer || !layer->isActive()) {
        kibo::Console::warning("Cannot play " + sound->Name() +
                               " because its layer is not managed by SoundManager, returning null.");
        return nullptr;
    }
    std::shared_ptr<AudibleSound> audible;
    if (tryToReUse) {
        // Searches from the back, so the most recently created idle playback is taken first.
        for (auto it = persistentAudibleList.rbegin(); it != persistentAudibleList.rend(); ++it)
            if ((*it)->Sound() == sound && !(*it)->isPlaying()) {
                audible = *it;
                break;
            }
        if (audible) audible->Play();
    }
    bool constructed = !audible;
    // create starts the playback itself, so Play is called just for a reused one.
    if (constructed) audible = AudibleSound::create(sound, playOn);
    addPlaying(audible);
    // A reused playback came from this list, and adding it again would duplicate it.
    if (constructed) persistentAudibleList.push_back(audible);
    return audible;
}

kibo::Routine SoundManager::PlayWithDelay(std::shared_ptr<SoundClip> sound, float delayInSeconds) {
    return playLater(std::move(sound), {}, true, delayInSeconds);
}

kibo::Routine SoundManager::PlayWithDelay(std::shared_ptr<SoundClip> sound, kibo::Ref<kibo::SceneObject> playOn,
                                          float delayInSeconds) {
    return playLater(std::move(sound), std::move(playOn), false, delayInSeconds);
}

std::shared_ptr<SoundPlaylist> SoundManager::createPlaylist(const SoundList& sounds) {
    // The list is copied into a new shared array, so later changes to the caller's vector do not
    // reach the playlist. The SoundArray overloads pass on the caller's own array instead.
    return createPlaylist(std::make_shared<SoundList>(sounds));
}

std::shared_ptr<SoundPlaylist> SoundManager::createPlaylist(const SoundList& sounds,
                                                            const kibo::Ref<kibo::SceneObject>& playOn) {
    return createPlaylist(std::make_shared<SoundList>(sounds), playOn);
}

std::shared_ptr<SoundPlaylist> SoundManager::createPlaylist(const SoundArray& sounds) {
    return createPlaylist(sounds, kibo::Ref<kibo::SceneObject>(DefaultSceneObject()));
}

std::shared_ptr<SoundPlaylist> SoundManager::createPlaylist(const SoundArray& sounds,
                                                            const kibo::Ref<kibo::SceneObject>& playOn) {
    return std::make_shared<SoundPlaylist>(sounds, playOn);
}

std::vector<std::shared_ptr<AudibleSound>> SoundManager::getAudibleSoundByName(const std::string& name) const {
    std::vector<std::shared_ptr<AudibleSound>> out;
    for (const auto& sound : currentlyPlayingSounds)
        if (sound->Name() == name) out.push_back(sound);
    return out;
}

std::vector<std::shared_ptr<AudibleSound>> SoundManager::getAudibleSoundsByLayer(const std::shared_ptr<SoundLayer>& layer) const {
    return layer ? getAudibleSoundsByLayer(layer->Name()) : std::vector<std::shared_ptr<AudibleSound>>{};
}

// Matches by layer name, not identity, and skips sounds whose layer no longer exists.
std::vector<std::shared_ptr<AudibleSound>> SoundManager::getAudibleSoundsByLayer(const std::string& layerName) const {
    std::vector<std::shared_ptr<AudibleSound>> out;
    for (const auto& sound : currentlyPlayingSounds) {
        auto layer = sound->Sound() ? sound->Sound()->ParentLayer() : nullptr;
        if (layer && layer->Name() == layerName) out.push_back(sound);
    }
    return out;
}

void SoundManager::StopAll() {
    // Works on a copy, so that a removePlaying during Stop cannot invalidate the loop.
    auto snapshot = currentlyPlayingSounds;
    for (const auto& sound : snapshot) sound->Stop();
}

// Being listed is not enough: the playback must also report that it is playing.
bool SoundManager::IsPlaying(const std::shared_ptr<SoundClip>& soundClip) const {
    return std::any_of(currentlyPlayingSounds.begin(), currentlyPlayingSounds.end(),
                       [&](const auto& s) { return s->Sound() == soundClip && s->isPlaying(); });
}

// Destroys the sources of idle playbacks and drops them from the list. The kept ones stay in order
// of creation, which the reuse search in Play depends on.
void SoundManager::CleanUp() {
    auto snapshot = persistentAudibleList;
    std::vector<std::shared_ptr<AudibleSound>> kept;
    for (const auto& sound : snapshot) {
        if (sound->isPlaying())
            kept.push_back(sound);
        else
            sound->CleanUp();
    }
    persistentAudibleList = std::move(kept);
}

void SoundManager::addPlaying(const std::shared_ptr<AudibleSound>& sound) {
    if (std::find(currentlyPlayingSounds.begin(), currentlyPlayingSounds.end(), sound) == currentlyPlayingSounds.end())
        currentlyPlayingSounds.push_back(sound);
}

// Leaves persistentAudibleList alone, so the playback remains available for reuse until CleanUp.
void SoundManager::removePlaying(const AudibleSound* sound) {
    std::erase_if(currentlyPlayingSounds, [sound](const auto& s) { return s.get() == sound; });
}

}  // namespace KiboUtils::Sound
