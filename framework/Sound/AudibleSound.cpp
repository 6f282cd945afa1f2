/*
 * Plays one clip on a scene object through an audio source that the first Play adds there.
 * Creation subscribes to the clip's layer for volume changes, finds or adds the component that
 * hosts routines, and starts playback at once. Each start also launches a timed wait that takes
 * the sound off the manager's playing list and raises SoundComplete. Pausing, stopping and
 * cleaning up cancel that wait, and moving the position during it restarts it.
 */
#include "framework/Sound/AudibleSound.h"

#include <algorithm>

#include "engine/platform/Console.h"
#include "framework/Sound/SoundClip.h"
#include "framework/Sound/SoundLayer.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Sound/SoundManagerEventProccessor.h"

namespace KiboUtils::Sound {

AudibleSound::AudibleSound(std::shared_ptr<SoundClip> sound, kibo::Ref<kibo::SceneObject> target)
    : _sound(std::move(sound)), _target(std::move(target)) {}

AudibleSound::~AudibleSound() { unsubscribeFromLayer(); }

std::shared_ptr<AudibleSound> AudibleSound::create(std::shared_ptr<SoundClip> sound, kibo::Ref<kibo::SceneObject> target) {
    // Construction has two steps because shared_from_this and weak_from_this work only once a
    // shared_ptr owns the object, which is not yet so inside the constructor.
    std::shared_ptr<AudibleSound> audible(new AudibleSound(std::move(sound), std::move(target)));
    audible->construct();
    return audible;
}

void AudibleSound::construct() {
    try {
        if (!_sound) throw kibo::ArgumentNullError("sound");
        kibo::SceneObject& target = *_target;  // throws when the target is gone
        SoundManagerEventProccessor* found = target.getComponent<SoundManagerEventProccessor>();
        // Checked before the host component is added, so a clip without a layer leaves the target
        // without a new component.
        if (!subscribeToLayer()) throw kibo::InvalidOperationError("the clip has no layer");
        proccessor = found ? found : SoundManagerEventProccessor::on(target);
        // Set only after every check has passed. After a failure it stays unset, and a later Play
        // just warns and returns.
        hasProccessor_ = true;
        Play();
    } catch (const std::exception&) {
        kibo::Console::warning("Sound contruction failed!");
    }
}

bool AudibleSound::loop() const {
    kibo::AudioSource* source = _source.get();
    return source && source->loop();
}

void AudibleSound::setLoop(bool loop) {
    kibo::AudioSource* source = _source.get();
    if (!source) {
        kibo::Console::error("Cannot set loop, source does not yet exist. (Call play first)");
        return;
    }
    source->setLoop(loop);
}

void AudibleSound::setUpdateVolumeFromLayer(bool follow) {
    _updateVolumeFromLayer = follow;
    // Subscribing does not itself set the source's volume here; onLayerVolume does that when the
    // layer reports a change.
    if (follow)
        subscribeToLayer();
    else
        unsubscribeFromLayer();
}

bool AudibleSound::isPlaying() const {
    kibo::AudioSource* source = _source.get();
    return source && source->isPlaying();
}

double AudibleSound::Length() const { return _sound ? _sound->Length() : 0.0; }

float AudibleSound::ActualVolume() const {
    kibo::AudioSource* source = _source.get();
    return source ? source->volume() : 0.0f;
}

void AudibleSound::setActualVolume(float volume) {
    // While the sound follows its layer, the next layer change overwrites this value.
    if (kibo::AudioSource* source = _source.get()) source->setVolume(volume);
}

double AudibleSound::Position() const {
    kibo::AudioSource* source = _source.get();
    return source ? source->time() : 0.0;
}

void AudibleSound::setPosition(double seconds) {
    kibo::AudioSource* source = _source.get();
    if (!source) return;
    source->setTime(std::min(seconds, Length()));
    // The pending wait was timed from the old position, so it has to be measured again: moving a
    // 10-second clip to 7 leaves a wait of 3 seconds.
    if (dispatcher && proccessor && proccessor->isRoutineRunning(dispatcher)) startDispatcher();
}

std::string AudibleSound::Name() const { return _sound ? _sound->Name() : std::string(); }

void AudibleSound::Play() {
    if (!hasProccessor_) {
        kibo::Console::warning("Dew to construcor failure sound cannot play!");
        return;
    }
    // The object it plays on is gone: the sound is stale and can no longer sound.
    if (!_target || !proccessor) return;
    SoundManager::getInstance()->addPlaying(shared_from_this());
    // The source is set up once and reused by later plays, which keep its current volume and loop
    // flag. After CleanUp the reference is empty, so the next Play builds a new one.
    if (!_source) {
        auto* source = _target->addComponent<kibo::AudioSource>();
        source->setClip(_sound->Clip());
        if (auto group = SoundManager::getMixer()) source->setOutputGroup(group);
        std::shared_ptr<SoundLayer> layer = _sound->ParentLayer();
        // The clip's volume is scaled by its layer's: 0.5 in a layer at 0.8 plays at 0.4. Without
        // a layer the factor is 1.
        source->setVolume(_sound->RelativeVolume() * (layer ? layer->Volume() : 1.0f));
        _source = source;
    }
    _source->play();
    startDispatcher();
}

void AudibleSound::Pause(bool removeFromPlaying) {
    kibo::AudioSource* source = _source.get();
    if (!source) return;
    source->pause();
    if (removeFromPlaying)
        if (SoundManager* manager = SoundManager::current()) manager->removePlaying(this);
    // The wait runs on its own timer and would otherwise report completion while the source is
    // paused.
    stopDispatcher();
}

void AudibleSound::Stop() {
    stopDispatcher();
    if (SoundManager* manager = SoundManager::current()) manager->removePlaying(this);
    if (kibo::AudioSource* source = _source.get()) source->stop();
}

void AudibleSound::CleanUp() {
    stopDispatcher();
    if (kibo::AudioSource* source = _source.get()) {
        source->stop();
        kibo::SceneObject::destroy(source);
    }
    _source.reset();
}

void AudibleSound::startDispatcher() {
    // One completion wait at a time: a new one replaces the pending one.
    stopDispatcher();
    if (SoundManagerEventProccessor* host = proccessor.get())
        dispatcher = host->startRoutine(dispatchCompleteEvent(shared_from_this()));
}

void AudibleSound::stopDispatcher() {
    if (dispatcher)
        if (SoundManagerEventProccessor* host = proccessor.get()) host->stopRoutine(dispatcher);
    // The handle is cleared even if the host is gone, so no stale routine is taken for a pending
    // one.
    dispatcher = {};
}

// Taking the shared_ptr by value keeps the sound alive in the coroutine for as long as it waits.
kibo::Routine AudibleSound::dispatchCompleteEvent(std::shared_ptr<AudibleSound> self) {
    kibo::AudioSource* source = self->_source.get();
    double left = self->Length() - (source ? source->time() : 0.0);
    co_await kibo::WaitForSeconds{left};
    // Cleared before the event is raised, so a handler that calls Play again does not try to stop
    // the routine it is being called from.
    self->dispatcher = {};
    // Fetched again because the source may have been destroyed during the wait.
    source = self->_source.get();
    // A looping sound stays on the playing list and raises no completion, and this wait is not
    // renewed.
    if (source && source->loop()) co_return;
    if (SoundManager* manager = SoundManager::current()) manager->removePlaying(self.get());
    self->SoundComplete.raise(self);
}

bool AudibleSound::subscribeToLayer() {
    std::shared_ptr<SoundLayer> layer = _sound ? _sound->ParentLayer() : nullptr;
    if (!layer) return false;
    // Already following this layer, so a repeated call adds no second handler. If the clip's layer
    // has changed, the old subscription is dropped below first.
    if (subscribedLayer_.lock() == layer && volumeSubscription_) return true;
    unsubscribeFromLayer();
    // A weak pointer lets the layer's handler list exist without keeping the sound alive.
    std::weak_ptr<AudibleSound> weak = weak_from_this();
    volumeSubscription_ = layer->VolumeChangedEvent.subscribe([weak](float volume) {
        if (auto self = weak.lock()) self->onLayerVolume(volume);
    });
    subscribedLayer_ = layer;
    return true;
}

void AudibleSound::unsubscribeFromLayer() {
    // A layer that no longer exists needs no unsubscribing; the local state is cleared either way.
    if (auto layer = subscribedLayer_.lock()) layer->VolumeChangedEvent.unsubscribe(volumeSubscription_);
    subscribedLayer_.reset();
    volumeSubscription_ = 0;
}

void AudibleSound::onLayerVolume(float volume) {
    if (kibo::AudioSource* source = _source.get()) {
        source->setVolume(_sound->RelativeVolume() * volume);
        return;
    }
    // With no source left there is nothing to adjust, so the sound stops listening and leaves the
    // playing list.
    unsubscribeFromLayer();
    if (SoundManager* manager = SoundManager::current()) manager->removePlaying(this);
}

}  // namespace KiboUtils::Sound
