/*
 * Walks an index through a shared array of clips, with one playback of the sound manager at a
 * time. PlayNext starts the clip at the index and subscribes to its completion; onSoundComplete
 * moves the index on and calls PlayNext again, so events drive the sequence. _isPlaying gates that
 * chain: while it is false, a completion is ignored and the index stays where it is.
 */
#include "framework/Sound/SoundPlaylist.h"

#include <string>

#include "engine/core/Errors.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundClip.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Sound/SoundManagerEventProccessor.h"

namespace KiboUtils::Sound {

SoundPlaylist::SoundPlaylist(SoundArray sounds_, const kibo::Ref<kibo::SceneObject>& target)
    : sounds(std::move(sounds_)) {
    // totalLength dereferences the array without a test, so null is refused here.
    if (!sounds) throw kibo::ArgumentNullError("sounds");
    if (!target) throw kibo::ArgumentNullError("target");
    proccessor = SoundManagerEventProccessor::on(*target);
}

// A null entry counts as zero seconds here, while PlayNext throws on reaching one because the
// manager returns no playback for it.
double SoundPlaylist::totalLength() const {
    double total = 0;
    for (const auto& clip : *sounds)
        if (clip) total += clip->Length();
    return total;
}

void SoundPlaylist::Play() {
    if (count() == 0) throw kibo::InvalidOperationError("The playlist has no sounds to play.");
    _currentSoundIndex = 0;
    _isPlaying = true;
    PlayNext();
}

void SoundPlaylist::PlayNext() {
    _isPlaying = true;
    if (_currentSoundIndex < 0 || _currentSoundIndex >= count()) {
        _isPlaying = false;
        throw kibo::ArgumentOutOfRangeError("Index " + std::to_string(_currentSoundIndex) +
                                            " is out of range. Max index is: " + std::to_string(count() - 1));
    }
    const std::shared_ptr<SoundClip>& clip = (*sounds)[static_cast<std::size_t>(_currentSoundIndex)];
    kibo::SceneObject* target = proccessor ? &proccessor->sceneObject() : nullptr;
    std::shared_ptr<AudibleSound> sound = SoundManager::getInstance()->Play(clip, target, false);
    if (!sound) {
        // Nothing plays, so nothing would ever advance the playlist.
        _isPlaying = false;
        throw kibo::InvalidOperationError("The sound manager refused clip " + std::to_string(_currentSoundIndex) + " (" +
                                          (clip ? clip->Name() : std::string()) + ") of the playlist.");
    }
    _currentSound = sound;
    // This playlist owns the playback and the playback holds the handler, so a shared pointer here
    // would form a cycle. The playlist must itself be owned by a shared_ptr, or the weak pointer
    // is empty and no completion advances it.
    std::weak_ptr<SoundPlaylist> weak = weak_from_this();
    completeSubscription_ = sound->SoundComplete.subscribe([weak](const std::shared_ptr<AudibleSound>& done) {
        if (auto self = weak.lock()) self->onSoundComplete(done);
    });
}

void SoundPlaylist::onSoundComplete(const std::shared_ptr<AudibleSound>&) {
    if (!_isPlaying) return;
    // With three clips, index 1 moves on to 2; at index 2 the test 3 < 3 fails, so
    // PlaylistComplete is raised and the index stays at 2.
    if (_currentSoundIndex + 1 < count()) {
        ++_currentSoundIndex;
        PlayNext();
        PlaylistJump.raise(*this);
        return;
    }
    _isPlaying = false;
    PlaylistComplete.raise(*this);
}

void SoundPlaylist::stopAndGoto(int soundIndexInPlaylist) {
    if (soundIndexInPlaylist < 0 || soundIndexInPlaylist >= count())
        throw kibo::ArgumentOutOfRangeError("Index " + std::to_string(soundIndexInPlaylist) +
                                            " is out of range. Max index is: " + std::to_string(count() - 1));
    StopCurrent();
    _currentSoundIndex = soundIndexInPlaylist;
    PlayNext();
    PlaylistJump.raise(*this);
}

void SoundPlaylist::StopCurrent() {
    // Cleared before the stop, so that a completion raised during it cannot start the next clip.
    _isPlaying = false;
    if (_currentSound) _currentSound->Stop();
}

void SoundPlaylist::Stop() {
    _isPlaying = false;
    if (!_currentSound) return;
    _currentSound->SoundComplete.unsubscribe(completeSubscription_);
    _currentSound->Stop();
}

void SoundPlaylist::PausePlaylist(bool pauseCurrent) {
    if (pauseCurrent && _currentSound) _currentSound->Pause(false);
    _isPlaying = false;
}

void SoundPlaylist::UnPausePlayList(bool unPauseCurrentSound) {
    // Lets completions advance the playlist again, even when the current sound is not resumed
    // here.
    _isPlaying = true;
    if (unPauseCurrentSound && _currentSound) _currentSound->Play();
}

}  // namespace KiboUtils::Sound
