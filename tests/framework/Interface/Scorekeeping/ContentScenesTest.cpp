// The product's own results, outro, difficulty and song scenes, played headless as they ship.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/runtime/ScreenProjection.h"
#include "engine/ui/Canvas.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/AudioPlayer.h"
#include "framework/Sound/SoundManager.h"
#include "game/Interface/StarCounter.h"
#include "tests/support/TestEngine.h"

using KiboUtils::Interface::Navigation::Navigator;
using KiboUtils::Sound::AudioPlayer;
using KiboUtils::Sound::SoundManager;

namespace {

// Gives each test a fresh engine on the shipped content. Navigator and SoundManager are
// process-wide, so they are reset on both sides of a test to keep one test's state out of the
// next.
class ContentScenesTest : public ::testing::Test {
protected:
    ContentScenesTest() {
        Navigator::ResetInstance();
        SoundManager::reset();
    }
    // Members would outlive this body, so the engine is released by hand first; its scenes are
    // gone before the managers are reset. The two static values are then put back for later tests.
    ~ContentScenesTest() override {
        t.reset();
        SoundManager::reset();
        Navigator::ResetInstance();
        StarCounter::starCount = 3;
        AudioPlayer::globalIndex = 1;
    }
    // Press and release get a frame each, so the scene sees them as two separate steps.
    void tapScreen(kibo::Vec2 screen) {
        for (auto type : {kibo::InputEvent::Type::PointerDown, kibo::InputEvent::Type::PointerUp}) {
            kibo::InputEvent e;
            e.type = type;
            e.position = screen;
            kibo::Input::push(e);
            t->frames(1);
        }
    }
    // Finds where to tap. An object under a canvas is measured by its screen rectangle, so x 100
    // and width 40 give 120; other objects have their world position projected. The path must
    // exist, as the result is used unchecked.
    kibo::Vec2 centreOf(const std::string& path) {
        kibo::SceneObject& o = *t->engine().findByPath(path);
        if (kibo::Canvas* canvas = kibo::Canvas::of(o)) {
            kibo::Rect r = *canvas->screenRectOf(o);
            return {r.x + r.width / 2, r.y + r.height / 2};
        }
        return kibo::worldToScreen(o.transform().position());
    }
    std::unique_ptr<kibo::test::TestEngine> t = std::make_unique<kibo::test::TestEngine>(KIBO_SOURCE_DIR "/content");
};

TEST_F(ContentScenesTest, TheResultsSceneSpeaksTheVerdictOfTheStarsShown) {
    for (int stars : {0, 2}) {
        StarCounter::starCount = stars;
        ASSERT_TRUE(t->engine().loadSceneNow("StarsView"));
        // The wait grows by half a second per star: 0.1 s for none, 1.1 s for two. The matching
        // verdict must be playing at that moment.
        t->seconds(stars * 0.5 + 0.1);
        bool heard = false;
        for (const auto& s : SoundManager::getInstance()->getAudibleSounds())
            heard = heard || (s->Name() == "verdict" + std::to_string(stars) && s->isPlaying());
        EXPECT_TRUE(heard) << stars;
        // With two stars, Star1 and Star2 have scale 1 and Star3 has scale 0.
        for (int i = 1; i <= 3; ++i)
            EXPECT_FLOAT_EQ(t->engine().findByPath("Star" + std::to_string(i))->transform().localScale().x, i <= stars ? 1.0f : 0.0f);
        t->seconds(8);
        EXPECT_TRUE(t->logged("Loading:Interface_Capitol"));
    }
}

TEST_F(ContentScenesTest, TheSongScreenAnswersItsButtons) {
    // The index counts from one, the picture's children from zero: 8 selects the sound cap8 and
    // child 7.
    AudioPlayer::globalIndex = 8;
    ASSERT_TRUE(t->engine().loadSceneNow("AudioPlayer"));
    t->frames(2);
    AudioPlayer& p = *t->engine().findObjectOfType<AudioPlayer>();
    ASSERT_TRUE(p.sound);
    EXPECT_EQ(p.sound->Name(), "cap8");
    EXPECT_EQ(p.image->CurrentChildIndex(), 7u);
    tapScreen(centreOf("Canvas/Pause"));
    EXPECT_FALSE(p.sound->isPlaying());
    tapScreen(centreOf("Canvas/Play"));
    EXPECT_TRUE(p.sound->isPlaying());
    tapScreen(centreOf("Canvas/Stop"));
    // Pause keeps the sound object and only halts it, whereas Stop lets go of it.
    EXPECT_FALSE(p.sound);
    tapScreen(centreOf("Back"));
    EXPECT_TRUE(t->logged("Loading:Interface_Capitol"));
}

TEST_F(ContentScenesTest, OutroAndDifficultyButtonsAreHit) {
    ASSERT_TRUE(t->engine().loadSceneNow("Outro"));
    t->frames(1);
    tapScreen(centreOf("Continue"));
    EXPECT_TRUE(t->logged("Loading:Interface_Capitol"));
    ASSERT_TRUE(t->engine().loadSceneNow("DifficultySelector"));
    t->frames(1);
    tapScreen(centreOf("Mare"));
    EXPECT_TRUE(t->logged("No chapter play list is chosen; the difficulty choice leads nowhere."));
}

TEST_F(ContentScenesTest, TapsAnywhereAndTheBackKeyPressedOverAndOverBreakNothing) {
    // Opposite corners of the tap area. Later positions are interpolated between them, which works
    // whichever way the screen's y axis runs.
    const kibo::Vec2 low = kibo::worldToScreen({-9.6f, -5.4f, 0}), high = kibo::worldToScreen({9.6f, 5.4f, 0});
    for (const char* scene : {"StarsView", "Outro", "DifficultySelector", "AudioPlayer"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(t->engine().loadSceneNow(scene));
        // The fixed seed makes each run tap the same places.
        kibo::RandomGenerator random(7);
        for (int i = 0; i < 120; ++i) {
            kibo::InputEvent key;
            key.type = i % 2 ? kibo::InputEvent::Type::KeyUp : kibo::InputEvent::Type::KeyDown;
            key.key = kibo::KeyCode::Escape;
            kibo::Input::push(key);
            kibo::InputEvent touch;
            touch.type = i % 2 ? kibo::InputEvent::Type::PointerUp : kibo::InputEvent::Type::PointerDown;
            // Even steps press at a random place and odd steps release, giving 60 presses per
            // scene; the release keeps the event's default position.
            if (i % 2 == 0)
                touch.position = {low.x + static_cast<float>(random.unit()) * (high.x - low.x), low.y + static_cast<float>(random.unit()) * (high.y - low.y)};
            kibo::Input::push(touch);
            t->frames(1);
        }
    }
    // The song screen still plays after all that.
    ASSERT_TRUE(t->engine().loadSceneNow("AudioPlayer"));
    t->frames(2);
    // Looked up anew, because the scene has been loaded again.
    AudioPlayer& p = *t->engine().findObjectOfType<AudioPlayer>();
    ASSERT_TRUE(p.sound);
    EXPECT_TRUE(p.sound->isPlaying());
}

}  // namespace
