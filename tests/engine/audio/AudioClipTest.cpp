/*
 * Loads clips by resource path and checks the decoded samples, the sharing of a loaded clip, the
 * refusal of bad paths and the use of clips from scene files. Two tests use the program's own
 * content, the other two build a content folder in a temporary directory before the engine starts
 * on it. A clip that cannot be had is a null pointer plus a log line, never an exception that the
 * caller must catch.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace kibo {
namespace {

TEST(AudioClip, DecodesEachFormatToStereoAtTheMixRate) {
    test::TestEngine t;
    // Tolerance 0 demands the exact length for the WAV, while 0.06 lets the 0.5 s MP3 come out
    // between 0.44 and 0.56 s.
    struct Case {
        const char* path;
        const char* name;
        double length;
        double tolerance;
    } cases[] = {
        {"audio/test/beep", "beep", 1.0, 0.0},            // mono WAV, found without extension
        {"audio/test/tone5s.ogg", "tone5s", 5.0, 0.001},  // stereo Vorbis
        {"audio/test/short", "short", 0.5, 0.06},         // MP3 (encoder padding)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto clip = AudioClip::load(c.path);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_NEAR(clip->length(), c.length, c.tolerance);
        // The path stays as it was asked for, with no extension added, while the name drops both
        // folder and extension.
        EXPECT_EQ(clip->path(), c.path);
    }
    // The mono beep (amplitude 0.5) is on both sides at full level.
    auto beep = AudioClip::load("audio/test/beep");
    float peakL = 0, peakR = 0;
    for (std::int64_t i = 0; i < beep->frames(); ++i) {
        // Frame i holds its left sample at 2 * i and its right one at 2 * i + 1.
        peakL = std::max(peakL, beep->samples()[2 * i]);
        peakR = std::max(peakR, beep->samples()[2 * i + 1]);
    }
    EXPECT_NEAR(peakL, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(peakL, peakR);
    EXPECT_EQ(beep->frames(), 48000);
}

TEST(AudioClip, IsDecodedOnceWhileHeld) {
    test::TestEngine t;
    auto a = AudioClip::load("audio/test/beep");
    auto b = AudioClip::load("audio/test/beep.wav");
    // Both spellings must lead to the same object; a still holds the clip when the second load
    // runs.
    EXPECT_EQ(a.get(), b.get());
}

TEST(AudioClip, MissingDamagedOrOutsidePathsLogAndGiveNoClip) {
    test::TempDir dir;
    test::writeFile(dir.path() / "resources" / "audio" / "broken.ogg", "this is not an ogg file at all");
    test::writeFile(dir.path() / "resources" / "audio" / "empty.wav", "");
    // The temporary folder is the content root here, so audio/test/beep and the like do not exist
    // for this engine.
    test::TestEngine t(dir.path());
    struct Case {
        const char* path;
        const char* message;
    } cases[] = {
        {"audio/nothing", "Audio clip \"audio/nothing\" not found"},
        {"audio/broken", "Audio clip \"audio/broken\" cannot be decoded"},
        {"audio/empty.wav", "Audio clip \"audio/empty.wav\" cannot be decoded"},
        {"../secret.wav", "is not a path inside the resources folder"},
        {"", "is not a path inside the resources folder"},
    };
    // Messages quote the path as given. A path that leaves the resources folder and an empty one
    // get a message of their own, not the one for a missing file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(AudioClip::load(c.path), nullptr);
        EXPECT_TRUE(t.logged(c.message));
    }
}

TEST(AudioClip, SceneFieldsReferenceClipsByPath) {
    test::TempDir dir;
    // B names a clip that does not exist: the scene must still load, with B's clip left null and
    // the path logged.
    test::writeFile(dir.path() / "scenes" / "S.json", R"({"objects": [
        {"name": "A", "components": [{"type": "AudioSource", "clip": "audio/test/beep", "volume": 0.25}]},
        {"name": "B", "components": [{"type": "AudioSource", "clip": "audio/none"}]}]})");
    std::filesystem::create_directories(dir.path() / "resources/audio/test");
    // This engine sees only the temporary content folder, so the real beep is copied in for A.
    std::filesystem::copy_file(std::filesystem::path(KIBO_SOURCE_DIR) / "content/resources/audio/test/beep.wav",
                               dir.path() / "resources/audio/test/beep.wav");
    test::TestEngine t(dir.path());
    ASSERT_TRUE(t.engine().loadSceneNow("S"));
    auto* a = SceneObject::find("A")->getComponent<AudioSource>();
    ASSERT_TRUE(a->clip());
    EXPECT_EQ(a->clip()->name(), "beep");
    EXPECT_FLOAT_EQ(a->volume(), 0.25f);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(SceneObject::find("B")->getComponent<AudioSource>()->clip(), nullptr);
    EXPECT_TRUE(t.logged("audio/none"));
}

}  // namespace
}  // namespace kibo
