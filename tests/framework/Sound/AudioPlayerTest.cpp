/*
 * Drives the song screen from outside: it writes a scene, two WAV files and a stored volume to a
 * temporary folder, loads the scene in a headless engine and sends pointer events at the places
 * where the controls are drawn. The tests then compare the player's sound, its sliders and the
 * visible buttons. AudioPlayer::globalIndex picks the song and has to be set before open(),
 * because the player reads its song when the scene loads. The sound manager, navigator, settings
 * and crypto set-up are global, so the fixture resets them before and after each test.
 */
#include "framework/Sound/AudioPlayer.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioStream.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/ScreenProjection.h"
#include "engine/ui/Canvas.h"
#include "framework/Data/Crypto.h"
#include "framework/Data/SettingsFactory.h"
#include "framework/Interface/Data/SaveDataManager.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundClip.h"
#include "framework/Sound/SoundLayer.h"
#include "framework/Sound/SoundManager.h"
#include "tests/framework/Sound/SoundFixture.h"

namespace KiboUtils::Sound::test {
namespace {

using Interface::Navigation::Navigator;

constexpr double kSongSeconds = 40;

// The screen: buttons across the middle, the seek bar (0 to 40 s over 1000 units) below them, the
// volume slider at the bottom, the back button at the top left.
const char* kScene = R"({"objects":[
  {"name":"Main Camera","position":[0,0,-10],"components":[{"type":"Camera","orthographicSize":5.4}]},
  {"name":"Back","position":[-7,4,0],"components":[{"type":"BoxCollider2D","size":[2,2]}]},
  {"name":"Pictures","children":[{"name":"Song1"},{"name":"Song2"},{"name":"Song3"}],
   "components":[{"type":"ObjectSequence","children":["Pictures/Song1","Pictures/Song2","Pictures/Song3"]}]},
  {"name":"Canvas","components":[{"type":"Canvas"}],"children":[
    {"name":"Play","position":[-400,0,0],"components":[{"type":"RectTransform","sizeDelta":[200,200]},{"type":"Image"},{"type":"Button"}]},
    {"name":"Pause","position":[0,0,0],"components":[{"type":"RectTransform","sizeDelta":[200,200]},{"type":"Image"},{"type":"Button"}]},
    {"name":"Stop","position":[400,0,0],"components":[{"type":"RectTransform","sizeDelta":[200,200]},{"type":"Image"},{"type":"Button"}]},
    {"name":"Seek","position":[0,-250,0],"components":[{"type":"RectTransform","sizeDelta":[1000,60]},{"type":"Image"},{"type":"Slider"}]},
    {"name":"Volume","position":[0,-420,0],"components":[{"type":"RectTransform","sizeDelta":[1000,60]},{"type":"Image"},{"type":"Slider"}]}]},
  {"name":"PLAYER","components":[{"type":"AudioPlayer","backBtn":"Back","image":"Pictures",
    "playButton":"Canvas/Play","pauseButton":"Canvas/Pause","stopButton":"Canvas/Stop",
    "seekBar":"Canvas/Seek","volume":"Canvas/Volume"}]}]})";

class AudioPlayerTest : public ::testing::Test {
protected:
    // The order matters. The data folder and crypto set-up come before the save manager that
    // relies on them, and the scene and sound files are on disk before the engine is created on
    // that folder. The volume of 0.7 is stored here so that the first test can find it again in
    // the sound and the slider.
    AudioPlayerTest() {
        Navigator::ResetInstance();
        SoundManager::reset();
        AudioPlayer::globalIndex = 1;
        kibo::Platform::get().setDataFolder(dir.path() / "data");
        Data::Crypto::Configure("K1b0Rev!");
        Data::SettingsFactory::Reset();
        settings = std::make_unique<Interface::Data::SaveDataManager>("KiboSaves", "settings");
        settings->setMovieVolume(0.7f);
        Data::SettingsFactory::SetSettingsReference(settings.get());
        writeClipFile(dir.path() / "resources" / "Songs" / "cap1.wav", kSongSeconds);
        // Short on purpose, so the end-of-song test gets there after about two seconds of frames.
        writeClipFile(dir.path() / "resources" / "Songs" / "cap2.wav", 2.0);
        kibo::test::writeFile(dir.path() / "scenes" / "AudioPlayer.json", kScene);
        // The scene the back button leads to. An empty root is enough, since the test checks just
        // the active scene's name.
        kibo::test::writeFile(dir.path() / "scenes" / "Interface_Capitol.json", R"({"objects":[{"name":"Root"}]})");
        t = std::make_unique<kibo::test::TestEngine>(dir.path());
    }
    ~AudioPlayerTest() override {
        // The engine goes first, while the managers and settings its scene objects use still
        // exist. Left to member destruction, it would go after the resets below.
        t.reset();
        SoundManager::reset();
        Navigator::ResetInstance();
        AudioPlayer::globalIndex = 1;
        Data::SettingsFactory::Reset();
        Data::Crypto::ResetConfiguration();
    }
    // Reads through a new save manager, so the value comes from what was stored and not from the
    // memory of `settings`.
    float storedVolume() { return Interface::Data::SaveDataManager("KiboSaves", "settings").MovieVolume(); }
    // Loads the scene and runs one frame before handing out the player. The reference is good only
    // while this scene stays loaded, so don't use it after the back button has changed the scene.
    AudioPlayer& open() {
        t->engine().loadSceneNow("AudioPlayer");
        t->frames(1);
        return *t->engine().findObjectOfType<AudioPlayer>();
    }
    kibo::SceneObject& object(const std::string& path) { return *t->engine().findByPath(path); }
    bool shown(const std::string& path) { return object(path).activeSelf(); }
    // The screen point at a fraction of an element's width, halfway up.
    kibo::Vec2 at(const std::string& path, float fraction = 0.5f) {
        kibo::SceneObject& element = object(path);
        kibo::Rect r = *kibo::Canvas::of(element)->screenRectOf(element);
        return {r.x + r.width * fraction, r.y + r.height / 2};
    }
    // Runs a frame after each event, so a press and its release are handled in separate frames. A
    // tap therefore costs two frames of song time, which the position tolerances in the tests
    // allow for.
    void pointer(kibo::InputEvent::Type type, kibo::Vec2 screen) {
        kibo::InputEvent e;
        e.type = type;
        e.position = screen;
        kibo::Input::push(e);
        t->frames(1);
    }
    void tap(kibo::Vec2 screen) {
        pointer(kibo::InputEvent::Type::PointerDown, screen);
        pointer(kibo::InputEvent::Type::PointerUp, screen);
    }
    // Gives -1 when there is no sound, a value no real position can have.
    double position(AudioPlayer& p) { return p.sound ? p.sound->Position() : -1; }

    kibo::test::TempDir dir;
    std::unique_ptr<Interface::Data::SaveDataManager> settings;
    std::unique_ptr<kibo::test::TestEngine> t;
};

TEST_F(AudioPlayerTest, PlaysTheSongAtTheStoredVolumeAndPausesResumesAndStops) {
    AudioPlayer& p = open();
    ASSERT_TRUE(p.sound);
    EXPECT_EQ(p.sound->Name(), "cap1");
    EXPECT_EQ(p.mainClip->ParentLayer()->Name(), "VOICE");
    EXPECT_TRUE(p.sound->isPlaying());
    EXPECT_FLOAT_EQ(p.sound->ActualVolume(), 0.7f);
    EXPECT_FLOAT_EQ(p.volume->value(), 0.7f);
    // The bar's range is the song's length, so its value reads directly in seconds and a fraction
    // of its width is the same fraction of the song.
    EXPECT_FLOAT_EQ(p.seekBar->maxValue, static_cast<float>(kSongSeconds));
    EXPECT_EQ(p.image->CurrentChildIndex(), 0u);
    EXPECT_FALSE(shown("Canvas/Play"));
    EXPECT_TRUE(shown("Canvas/Pause"));

    t->seconds(1.0);
    EXPECT_NEAR(p.seekBar->value(), position(p), 1e-6);
    EXPECT_NEAR(position(p), 1.0, 2.0 / 60);

    tap(at("Canvas/Pause"));
    // Read after the tap has finished, so the frame that ran between press and release is already
    // included and the later comparison can be exact.
    const double paused = position(p);
    t->seconds(1.0);
    EXPECT_DOUBLE_EQ(position(p), paused);
    EXPECT_TRUE(shown("Canvas/Play"));
    EXPECT_FALSE(shown("Canvas/Pause"));

    tap(at("Canvas/Play"));
    EXPECT_TRUE(p.sound->isPlaying());
    // The press frame is still paused, and the release frame may add up to a step of sound. The
    // tolerance accepts from half a frame before the paused place to two and a half frames after
    // it.
    EXPECT_NEAR(position(p), paused + 1.0 / 60, 1.5 / 60);  // resumed where it was
    EXPECT_FALSE(shown("Canvas/Play"));

    tap(at("Canvas/Stop"));
    // Stop drops the sound altogether, unlike Pause, which keeps it. That is why the next Play
    // begins at zero.
    EXPECT_FALSE(p.sound);
    EXPECT_EQ(p.seekBar->value(), 0.0f);
    EXPECT_TRUE(shown("Canvas/Play"));
    tap(at("Canvas/Stop"));  // stopping again changes nothing
    tap(at("Canvas/Play"));
    ASSERT_TRUE(p.sound);
    EXPECT_LT(position(p), 2.5 / 60);  // from the start again
}

TEST_F(AudioPlayerTest, SeekingWhilePlayingGoesOnFromTheReleasedPlace) {
    AudioPlayer& p = open();
    t->seconds(0.5);
    // Halfway along the bar is 20 s. The press alone starts the seek, before any movement.
    pointer(kibo::InputEvent::Type::PointerDown, at("Canvas/Seek", 0.5f));
    EXPECT_TRUE(p.seeking);
    EXPECT_TRUE(t->logged("should start seeking!"));
    // Three quarters of 1000 units stands for 0.75 * 40 = 30 s. The song itself has played for
    // about half a second, so a bar still driven by it would show a far smaller value.
    pointer(kibo::InputEvent::Type::PointerMove, at("Canvas/Seek", 0.75f));
    t->frames(10);
    EXPECT_NEAR(p.seekBar->value(), 30.0f, 0.1f);  // the bar follows the finger, not the song
    pointer(kibo::InputEvent::Type::PointerUp, at("Canvas/Seek", 0.75f));
    EXPECT_FALSE(p.seeking);
    EXPECT_TRUE(t->logged("should stop seeking!"));
    // The release moves the song to the bar's value; 0.1 s leaves room for a few frames of
    // playback.
    EXPECT_NEAR(position(p), 30.0, 0.1);
    EXPECT_TRUE(p.sound->isPlaying());
    EXPECT_TRUE(shown("Canvas/Pause"));
    t->seconds(1.0);
    EXPECT_NEAR(position(p), 31.0, 0.1);

    // A tap while paused moves the place and stays paused.
    tap(at("Canvas/Pause"));
    // Press and release at one point, with no move between: 0.25 * 40 = 10 s. The half second that
    // follows would carry a playing song to about 10.5, outside the tolerance.
    tap(at("Canvas/Seek", 0.25f));
    EXPECT_NEAR(position(p), 10.0, 0.1);
    t->seconds(0.5);
    EXPECT_FALSE(p.sound->isPlaying());
    EXPECT_NEAR(position(p), 10.0, 0.1);
}

TEST_F(AudioPlayerTest, TheVolumeSliderSetsThePlaybackAndTheStoredVolume) {
    AudioPlayer& p = open();
    p.volume->setValue(0.4f);
    EXPECT_FLOAT_EQ(p.sound->ActualVolume(), 0.4f);
    EXPECT_FLOAT_EQ(storedVolume(), 0.4f);  // written to the settings file at once
    // The same path by touch: the right end of the slider is its maximum, 1.0. This time the
    // fixture's own settings object is read, the one the player was given through SettingsFactory.
    tap(at("Canvas/Volume", 1.0f));
    EXPECT_FLOAT_EQ(p.sound->ActualVolume(), 1.0f);
    EXPECT_FLOAT_EQ(settings->MovieVolume(), 1.0f);
    // With nothing playing only the stored volume changes; the next song starts at it.
    tap(at("Canvas/Stop"));
    // There is no sound to ask at this point, so the value can be checked only after Play has made
    // a new one.
    p.volume->setValue(0.25f);
    tap(at("Canvas/Play"));
    EXPECT_FLOAT_EQ(p.sound->ActualVolume(), 0.25f);
}

TEST_F(AudioPlayerTest, TheEndOfTheSongShowsPlayAndTheBackButtonReturns) {
    // The index counts from 1 and the pictures from 0, so song 2 is cap2 with picture 1.
    AudioPlayer::globalIndex = 2;
    AudioPlayer& p = open();
    EXPECT_EQ(p.sound->Name(), "cap2");
    EXPECT_EQ(p.image->CurrentChildIndex(), 1u);
    // A tenth of a second past the 2 s clip, so completion has been handled and the screen is back
    // in its stopped state.
    t->seconds(2.1);
    EXPECT_FALSE(p.sound);
    EXPECT_TRUE(shown("Canvas/Play"));
    EXPECT_FALSE(shown("Canvas/Pause"));
    EXPECT_EQ(p.seekBar->value(), 0.0f);

    // Passing over the button or pressing it does not leave; the click does.
    pointer(kibo::InputEvent::Type::PointerMove, kibo::worldToScreen({-7, 4, 0}));
    pointer(kibo::InputEvent::Type::PointerDown, kibo::worldToScreen({-7, 4, 0}));
    // As many frames as after the release below, so a scene change begun by the press would have
    // had the same time to show.
    t->frames(3);
    EXPECT_EQ(t->engine().activeSceneName(), "AudioPlayer");
    pointer(kibo::InputEvent::Type::PointerUp, kibo::worldToScreen({-7, 4, 0}));
    t->frames(3);
    EXPECT_EQ(t->engine().activeSceneName(), "Interface_Capitol");
}

TEST_F(AudioPlayerTest, AMissingSongLeavesAWorkingScreen) {
    // Song files exist for 1 and 2 only, so index 9 finds no clip.
    AudioPlayer::globalIndex = 9;
    AudioPlayer& p = open();
    EXPECT_FALSE(p.sound);
    EXPECT_TRUE(t->logged("There is no song to play."));
    EXPECT_TRUE(shown("Canvas/Play"));
    for (const char* button : {"Canvas/Play", "Canvas/Pause", "Canvas/Stop", "Canvas/Seek", "Canvas/Volume"})
        if (object(button).activeSelf()) tap(at(button));
    EXPECT_FALSE(p.sound);
    t->frames(2);
    EXPECT_EQ(t->engine().activeSceneName(), "AudioPlayer");
}

}  // namespace
}  // namespace KiboUtils::Sound::test
