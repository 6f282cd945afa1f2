/*
 * Pins down how clips, layers, playbacks and the global sound manager behave together, with time
 * moved by hand at 60 frames a second so that completion can be checked to the exact frame. A clip
 * belongs to a layer, a layer to the current manager, and Play turns a clip into an AudibleSound
 * with a source on a scene object. The tests follow that chain through volume, timing, reuse and
 * clean-up, and through refusals where a link is broken. The manager is created on first use after
 * a reset, so calling manager() can itself make a new one.
 */
#include "tests/framework/Sound/SoundFixture.h"

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "framework/Sound/SoundManagerEventProccessor.h"

namespace KiboUtils::Sound::test {
namespace {

using kibo::SceneObject;

TEST_F(SoundFixture, AFreshManagerHasThreeLayersWithSfxAsDefault) {
    auto m = manager();
    auto layers = m->getLayers();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0]->Name(), "BACKGROUND");
    EXPECT_EQ(layers[1]->Name(), "VOICE");
    EXPECT_EQ(layers[2]->Name(), "SFX");
    for (const auto& l : layers) EXPECT_FLOAT_EQ(l->Volume(), 1.0f);
    auto clip = m->addSound(clipOf("pop", 1));
    EXPECT_EQ(clip->ParentLayer(), layers[2]);
    EXPECT_TRUE(layers[2]->hasSound("pop"));
    EXPECT_EQ(m->getLayerByName("MUSIC"), nullptr);
    ASSERT_NE(m->DefaultSceneObject(), nullptr);
    EXPECT_EQ(m->DefaultSceneObject()->name(), "DEFAULT_SOUND_PLAYER");
}

TEST_F(SoundFixture, LayerNamesAreUniqueAndUnknownLayersAreRefused) {
    auto m = manager();
    // Caught by hand and not with EXPECT_THROW, because the message text is part of what is
    // checked.
    try {
        m->addLayer("SFX");
        FAIL() << "a second SFX layer was accepted";
    } catch (const kibo::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Layer names should be unique, layer with name SFX already exists.");
    }
    EXPECT_EQ(m->getLayers().size(), 3u);
    auto music = m->addLayer("MUSIC");
    EXPECT_EQ(m->getLayerByName("MUSIC"), music);
    EXPECT_THROW(m->addSound(clipOf("a", 1), "NOPE"), kibo::ArgumentError);
    EXPECT_THROW(m->addSounds({clipOf("a", 1)}, "NOPE"), kibo::ArgumentError);
    // The layer name is checked before anything is registered, so a refused call leaves no clip
    // behind on another layer.
    for (const auto& l : m->getLayers()) EXPECT_TRUE(l->getSoundList().empty());
    auto list = m->addSounds({clipOf("a", 1), clipOf("b", 1)}, "VOICE");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->Name(), "b");
    EXPECT_TRUE(m->addSounds({}).empty());
}

TEST_F(SoundFixture, LayerVolumeIsClampedAndAlwaysAnnounced) {
    auto layer = manager()->getLayerByName("VOICE");
    std::vector<float> heard;
    layer->VolumeChangedEvent.subscribe([&](float v) { heard.push_back(v); });
    // 1.5 is heard as 1 and -0.2 as 0. The second 0.5 changes nothing yet is still announced, so
    // subscribers must cope with repeated values.
    for (float v : {1.5f, -0.2f, 0.5f, 0.5f}) layer->setVolume(v);
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.0f, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(layer->Volume(), 0.5f);
}

TEST_F(SoundFixture, LayerVolumeReachesSoundsThatFollowIt) {
    auto layer = manager()->getLayerByName("SFX");
    layer->setVolume(0.5f);
    auto clip = sound("a", 2);
    clip->setRelativeVolume(0.8f);
    auto following = manager()->Play(clip);
    // One clip can have several playbacks at once, each with its own volume and its own link to
    // the layer.
    auto fixed = manager()->Play(clip);
    ASSERT_TRUE(following && fixed);
    // Layer volume times the clip's relative volume: 0.5 * 0.8 = 0.4. After the layer drops to
    // 0.25 the follower has 0.25 * 0.8 = 0.2, while the detached sound stays at 0.4.
    EXPECT_FLOAT_EQ(following->ActualVolume(), 0.4f);
    fixed->setUpdateVolumeFromLayer(false);
    layer->setVolume(0.25f);
    EXPECT_FLOAT_EQ(following->ActualVolume(), 0.2f);
    EXPECT_FLOAT_EQ(fixed->ActualVolume(), 0.4f);
    clip->setRelativeVolume(3.0f);  // kept at 1; playing sounds keep their volume
    EXPECT_FLOAT_EQ(clip->RelativeVolume(), 1.0f);
    // Had the new relative volume reached it, this would be 0.25 * 1 = 0.25.
    EXPECT_FLOAT_EQ(following->ActualVolume(), 0.2f);
}

TEST_F(SoundFixture, ANonLoopingSoundCompletesOnceAfterItsLength) {
    auto s = manager()->Play(sound("one", 1));
    int completed = 0;
    s->SoundComplete.subscribe([&](const std::shared_ptr<AudibleSound>& target) {
        EXPECT_EQ(target, s);
        ++completed;
    });
    EXPECT_TRUE(s->isPlaying());
    // One frame short of the second: the sound is still listed as playing, and the 60th frame
    // completes it.
    t.frames(59);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(manager()->getAudibleSounds().size(), 1u);
    t.frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(manager()->getAudibleSounds().empty());
    // Two more seconds, to show that the event doesn't come again.
    t.frames(120);
    EXPECT_EQ(completed, 1);
}

TEST_F(SoundFixture, LoopingAndStoppedSoundsNeverComplete) {
    auto looping = manager()->Play(sound("loop", 0.5));
    looping->setLoop(true);
    auto stopped = manager()->Play(sound("stop", 0.5));
    int completed = 0;
    for (const auto& s : {looping, stopped}) s->SoundComplete.subscribe([&](const auto&) { ++completed; });
    t.frames(10);
    stopped->Stop();
    EXPECT_FALSE(stopped->isPlaying());
    // With the ten frames above this makes 3.5 s, seven lengths of the half-second clip, so a loop
    // that raised the event at its wrap would be caught.
    t.frames(200);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_EQ(manager()->getAudibleSounds(), (std::vector<std::shared_ptr<AudibleSound>>{looping}));
}

TEST_F(SoundFixture, PauseAndResumeCompleteAfterTheTimeThatWasLeft) {
    auto s = manager()->Play(sound("five", 5));
    int completedAt = -1;
    int frame = 0;
    // Holds `frame` by reference, so it stores the count at the moment the event comes. The loops
    // below must keep that count in step with the engine.
    s->SoundComplete.subscribe([&](const auto&) { completedAt = frame; });
    for (; frame < 120; ++frame) t.frames(1);  // 2 s
    s->Pause(false);
    EXPECT_DOUBLE_EQ(s->Position(), 2.0);
    EXPECT_EQ(manager()->getAudibleSounds().size(), 1u);  // kept in the playing list
    // Five seconds of pause, the clip's whole length: a timer that kept running would fire here.
    for (int i = 0; i < 300; ++i, ++frame) t.frames(1);
    EXPECT_EQ(completedAt, -1);
    s->Play();
    EXPECT_DOUBLE_EQ(s->Position(), 2.0);
    // 420 by now, 120 frames played and 300 paused. Two of five seconds were used, so completion
    // is due 3 * 60 = 180 frames later, at 600. The limit of 1000 just keeps a missing event from
    // hanging the test.
    int resumedAt = frame;
    while (completedAt < 0 && frame < 1000) {
        ++frame;
        t.frames(1);
    }
    EXPECT_EQ(completedAt - resumedAt, 180);  // 3 s
    s->Pause(true);
    EXPECT_TRUE(manager()->getAudibleSounds().empty());
}

TEST_F(SoundFixture, WritingThePositionClampsAndRetimesTheCompletion) {
    auto s = manager()->Play(sound("five", 5));
    int completedAt = -1, frame = 0;
    s->SoundComplete.subscribe([&](const auto&) { completedAt = frame; });
    // Leaves one second of the five, so completion moves from frame 300 to frame 60.
    s->setPosition(4.0);
    while (completedAt < 0 && frame < 400) {
        ++frame;
        t.frames(1);
    }
    EXPECT_EQ(completedAt, 60);
    s->Play();  // from the start again
    // Past the end, so it is held at 5.0 with no time left, and the next frame completes the
    // sound.
    s->setPosition(9.0);
    EXPECT_DOUBLE_EQ(s->Position(), 5.0);
    completedAt = -1;
    frame = 1;
    t.frames(1);
    EXPECT_EQ(completedAt, 1);  // at once: nothing was left
}

TEST_F(SoundFixture, StopAllStopsEverySoundOfEveryScript) {
    auto clip = sound("a", 2);
    auto other = SceneObject::create("OTHER_SCRIPT");
    auto a = manager()->Play(clip);
    // The last argument turns reuse off, so this is a separate playback on another object. That
    // object gets a processor component of its own, and StopAll has to reach sounds on both.
    auto b = manager()->Play(clip, other, false);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(other->getComponent<SoundManagerEventProccessor>());
    EXPECT_TRUE(manager()->IsPlaying(clip));
    manager()->StopAll();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    EXPECT_FALSE(manager()->IsPlaying(clip));
    EXPECT_TRUE(manager()->getAudibleSounds().empty());
}

TEST_F(SoundFixture, QueriesFindPlayingSoundsByNameAndLayer) {
    auto m = manager();
    auto voice = m->Play(sound("word", 1, "VOICE"));
    auto fx = m->Play(sound("pop", 1));
    // A second clip of the same name on the same layer. Name queries return both playbacks, in the
    // order they were started.
    auto fx2 = m->Play(sound("pop", 1));
    EXPECT_EQ(m->getAudibleSoundByName("pop"), (std::vector<std::shared_ptr<AudibleSound>>{fx, fx2}));
    EXPECT_EQ(m->getAudibleSoundsByLayer("VOICE"), (std::vector<std::shared_ptr<AudibleSound>>{voice}));
    EXPECT_EQ(m->getAudibleSoundsByLayer(m->getLayerByName("SFX")).size(), 2u);
    EXPECT_TRUE(m->getAudibleSoundByName("none").empty());
}

TEST_F(SoundFixture, RefusedPlaysWarnAndGiveNothing) {
    auto m = manager();
    EXPECT_EQ(m->Play(nullptr), nullptr);
    // The text before the comma is the clip's name, empty for a null clip; after it comes the
    // target's name, empty below for a destroyed object.
    EXPECT_TRUE(t.logged("Invalid parameters:,DEFAULT_SOUND_PLAYER"));
    auto gone = SceneObject::create("GONE");
    SceneObject::destroyNow(gone.get());
    EXPECT_EQ(m->Play(sound("a", 1), gone, false), nullptr);
    EXPECT_TRUE(t.logged("Invalid parameters:a,"));
    auto loose = std::make_shared<SoundClip>(clipOf("loose", 1));
    EXPECT_EQ(m->Play(loose), nullptr);
    EXPECT_TRUE(t.logged("Cannot play loose because it's not on a layer!"));
    std::size_t lines = t.lines().size();
    // A clip on no layer has no manager to go through, so its own Play returns null without a log
    // line, whereas the manager's Play warns.
    EXPECT_EQ(loose->Play(), nullptr);  // quietly
    EXPECT_EQ(t.lines().size(), lines);
    // Has the name of a managed layer but isn't one the manager made. Play must compare the layer
    // itself, since a name check would accept this one.
    auto stranger = std::make_shared<SoundLayer>("SFX");
    stranger->addSound(loose);
    EXPECT_EQ(m->Play(loose), nullptr);
    EXPECT_TRUE(t.logged("Cannot play loose because its layer is not managed by SoundManager, returning null."));
}

TEST_F(SoundFixture, AFailedConstructionIsLoggedAndCannotPlay) {
    auto loose = std::make_shared<SoundClip>(clipOf("loose", 1));
    // create still returns an object when the clip has no layer. Later calls on it log and do
    // nothing, so callers don't get a null here.
    auto s = AudibleSound::create(loose, manager()->DefaultSceneObject());
    EXPECT_TRUE(t.logged("Sound contruction failed!"));
    s->Play();
    EXPECT_TRUE(t.logged("Dew to construcor failure sound cannot play!"));
    s->setLoop(true);
    EXPECT_TRUE(t.logged("Cannot set loop, source does not yet exist. (Call play first)"));
    EXPECT_FALSE(s->loop());
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(SoundFixture, ClipsOfADroppedManagerAreRefused) {
    auto clip = sound("old", 1);
    // The test still holds the clip, but the layer it hangs on belonged to the dropped manager.
    // Both ways of playing it are refused, even though the next manager has an SFX layer too.
    SoundManager::reset();
    EXPECT_EQ(clip->Play(), nullptr);
    EXPECT_TRUE(t.logged("Cannot play old because its layer is not managed by SoundManager, returning null."));
    EXPECT_EQ(manager()->Play(clip), nullptr);
}

TEST_F(SoundFixture, TheCreatedEventComesOncePerManager) {
    std::vector<SoundManager*> created;
    // Subscribed before the first manager() call, because that call creates the manager and raises
    // the event.
    auto id = SoundManager::OnSoundManagerCreated.subscribe([&](SoundManager& m) {
        EXPECT_NE(m.DefaultSceneObject(), nullptr);  // made before the event
        created.push_back(&m);
    });
    auto first = manager();
    // Nothing has played on this object, so it carries no processor, and losing it doesn't drop
    // the manager. The next manager() call makes a new default object without a second event.
    SceneObject::destroyNow(first->DefaultSceneObject());
    auto same = manager();
    EXPECT_EQ(same, first);
    ASSERT_NE(same->DefaultSceneObject(), nullptr);
    EXPECT_EQ(same->DefaultSceneObject()->name(), "DEFAULT_SOUND_PLAYER");
    EXPECT_EQ(created, (std::vector<SoundManager*>{first.get()}));

    // A sound played on the default object gives it a processor; destroying it drops the manager.
    manager()->Play(sound("a", 1));
    // This destruction takes effect with the next frame, unlike destroyNow, so a frame has to run
    // before asking for the new manager.
    SceneObject::destroy(manager()->DefaultSceneObject());
    t.frames(1);
    auto next = manager();
    // `first` still holds the old manager, so the new one can't sit at the same address and the
    // comparison means something.
    EXPECT_NE(next, first);
    EXPECT_EQ(created.size(), 2u);
    EXPECT_EQ(created.back(), next.get());
    // The event is static and outlives the test. Left subscribed, the handler would write to
    // `created` after it is gone.
    SoundManager::OnSoundManagerCreated.unsubscribe(id);
}

TEST_F(SoundFixture, TheSweepAtTheThresholdKeepsOnlyPlayingSounds) {
    auto m = manager();
    auto clip = sound("a", 10);
    std::vector<std::shared_ptr<AudibleSound>> sounds;
    for (int i = 0; i < 199; ++i) sounds.push_back(m->Play(clip));
    // Indexes 0, 2, ... 198 are 100 sounds. Of the 99 odd ones, number 1 is paused next, which
    // leaves 98 playing.
    for (int i = 0; i < 199; i += 2) sounds[static_cast<std::size_t>(i)]->Stop();  // 100 stopped
    sounds[1]->Pause(false);                                                       // and one paused
    EXPECT_EQ(m->persistentCount(), 199u);
    sounds.push_back(m->Play(clip));  // the 200th: no sweep yet
    EXPECT_EQ(m->persistentCount(), 200u);
    // Finds 200 entries and sweeps before adding. The stopped and paused ones go, 98 + 1 = 99
    // playing ones stay, and this sound makes 100.
    auto next = m->Play(clip);
    EXPECT_EQ(m->persistentCount(), 100u);  // the 99 still playing, then the new one
    // A swept sound loses its source but the object stays usable by whoever holds it. Its place in
    // the clip goes with the source, so a paused sound doesn't resume where it was.
    EXPECT_EQ(sounds[0]->source(), nullptr);
    EXPECT_NE(sounds[3]->source(), nullptr);
    EXPECT_TRUE(sounds[3]->isPlaying());
    // The swept paused sound starts over with a new source.
    t.frames(1);
    sounds[1]->Play();
    EXPECT_NE(sounds[1]->source(), nullptr);
    EXPECT_DOUBLE_EQ(sounds[1]->Position(), 0.0);
}

TEST_F(SoundFixture, ReuseTakesTheLastFinishedPlaybackOfTheSameClip) {
    auto m = manager();
    auto clip = sound("a", 1);
    auto first = m->Play(clip);
    auto second = m->Play(clip);
    first->Stop();
    second->Stop();
    auto other = SceneObject::create("ELSEWHERE");
    // Both playbacks have stopped, and the one added last is taken. The target passed in is
    // ignored for a reused sound, so callers that need a certain object must turn reuse off.
    auto reused = m->Play(clip, other, true);
    EXPECT_EQ(reused, second);
    EXPECT_EQ(reused->targetSceneObject(), m->DefaultSceneObject());  // keeps its own target
    EXPECT_TRUE(reused->isPlaying());
    EXPECT_EQ(m->persistentCount(), 2u);
    auto fresh = m->Play(clip, other, true);  // nothing left to reuse but `first`
    EXPECT_EQ(fresh, first);
    // Both earlier playbacks are running again, so there is nothing to reuse: a third is made, and
    // this time the given target counts.
    auto made = m->Play(clip, other, true);
    EXPECT_EQ(made->targetSceneObject(), other.get());
    EXPECT_EQ(m->persistentCount(), 3u);
}

TEST_F(SoundFixture, ASoundWhoseObjectIsGoneIsStale) {
    auto target = SceneObject::create("TARGET");
    // Fetched while the manager is alive. Asked for after the destruction, manager() would build a
    // new manager with new layers, and the old subscription could not be checked.
    auto layer = manager()->getLayerByName("SFX");
    auto s = manager()->Play(sound("a", 5), target, false);
    ASSERT_NE(s->source(), nullptr);
    SceneObject::destroy(target.get());
    t.frames(1);
    EXPECT_EQ(s->source(), nullptr);
    EXPECT_FALSE(s->isPlaying());
    // Destroying the processor dropped the manager; the layer change of the old layer removes it.
    layer->setVolume(0.3f);
    EXPECT_EQ(layer->VolumeChangedEvent.subscriberCount(), 0u);
}

TEST_F(SoundFixture, MovingAClipBetweenLayersKeepsOneListing) {
    auto m = manager();
    auto clip = sound("a", 1);
    auto sfx = m->getLayerByName("SFX");
    auto voice = m->getLayerByName("VOICE");
    // Takes the clip off its old layer and lists it on the new one in a single call. Adding it to
    // that layer again below makes no second entry.
    clip->setParentLayer(voice);
    EXPECT_FALSE(sfx->hasSound(clip));
    EXPECT_EQ(voice->getSoundList(), (std::vector<std::shared_ptr<SoundClip>>{clip}));
    voice->addSound(clip);
    EXPECT_EQ(voice->getSoundList().size(), 1u);
    EXPECT_EQ(voice->getSoundByName("a"), clip);
    EXPECT_EQ(voice->getSoundByName("b"), nullptr);
}

TEST_F(SoundFixture, SourcesGoToTheMixerGroupAndPlayWithDelayWaitsInGameTime) {
    auto group = std::make_shared<kibo::MixerGroup>("Master");
    SoundManager::setMixer(group);
    auto clip = sound("a", 1);
    auto host = SceneObject::create("HOST")->addComponent<SoundManagerEventProccessor>();
    // PlayWithDelay returns a routine that does nothing until a component runs it, so the test
    // needs a host object. Half a second is 30 frames: silent after 29, playing after one more.
    host->startRoutine(manager()->PlayWithDelay(clip, 0.5f));
    t.frames(29);
    EXPECT_FALSE(manager()->IsPlaying(clip));
    t.frames(1);
    ASSERT_TRUE(manager()->IsPlaying(clip));
    EXPECT_EQ(manager()->getAudibleSounds()[0]->source()->outputGroup(), group);
    // The host only runs the wait; the sound itself plays on the manager's default object.
    EXPECT_EQ(manager()->getAudibleSounds()[0]->targetSceneObject(), manager()->DefaultSceneObject());
}

}  // namespace
}  // namespace KiboUtils::Sound::test
