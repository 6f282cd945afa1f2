#pragma once
// Plays a fixed sequence of clips one after another: each starts when the previous one completes.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace KiboUtils::Sound {

class SoundClip;
class AudibleSound;
class SoundManagerEventProccessor;

class SoundPlaylist : public std::enable_shared_from_this<SoundPlaylist> {
public:
    using PlaylistDelegate = std::function<void(SoundPlaylist& playlist)>;
    using SoundArray = std::shared_ptr<std::vector<std::shared_ptr<SoundClip>>>;

    // Plays on `target`, whose processor is added when missing. Keeps the array itself.
    SoundPlaylist(SoundArray sounds, const kibo::Ref<kibo::SceneObject>& target);

    // Raised after the last clip completes.
    kibo::Event<SoundPlaylist&> PlaylistComplete;
    // Raised after the playlist moved on to another clip.
    kibo::Event<SoundPlaylist&> PlaylistJump;

    bool isPlaying() const { return _isPlaying; }
    int currentSoundIndex() const { return _currentSoundIndex; }
    // The length of the whole sequence in seconds.
    double totalLength() const;
    const std::shared_ptr<AudibleSound>& currentSound() const { return _currentSound; }

    // From the first clip. Fails on an empty playlist.
    void Play();
    // Starts the clip at the current index; fails when the manager refuses it.
    void PlayNext();
    // Fails with the range message for an index outside the sequence, changing nothing.
    void stopAndGoto(int soundIndexInPlaylist);
    // Stops advancing and stops the current playback.
    void StopCurrent();
    // Stops advancing and stops the current playback, which raises nothing more for this playlist.
    void Stop();
    void PausePlaylist(bool pauseCurrent);
    void UnPausePlayList(bool unPauseCurrentSound);

private:
    void onSoundComplete(const std::shared_ptr<AudibleSound>& sound);
    int count() const { return sounds ? static_cast<int>(sounds->size()) : 0; }

    bool _isPlaying = false;
    kibo::Ref<SoundManagerEventProccessor> proccessor;
    std::shared_ptr<AudibleSound> _currentSound;
    kibo::SubscriptionId completeSubscription_ = 0;
    int _currentSoundIndex = 0;
    SoundArray sounds;
};

}  // namespace KiboUtils::Sound
