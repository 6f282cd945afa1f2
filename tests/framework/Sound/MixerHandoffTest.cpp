/*
 * Checks that a mixer group named in a scene's ProductConfig reaches the sound manager and then
 * the sources it creates.
 */
#include <gtest/gtest.h>

#include "engine/audio/MixerGroup.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundManager.h"
#include "tests/framework/Sound/SoundFixture.h"

namespace KiboUtils::Sound::test {
namespace {

TEST_F(SoundFixture, TheProductConfigurationHandsItsMixerGroupToTheSoundManager) {
    kibo::test::TempDir dir;
    kibo::test::writeFile(dir.path() / "scenes" / "S.json", R"({"objects": [{"name": "CONFIG_DEBUG",
        "components": [{"type": "ProductConfig", "defaultAudioMixer": "Master"}]}]})");
    // A second engine beside the fixture's own, because this one must find the scene file written
    // above.
    kibo::test::TestEngine engine(dir.path());
    ASSERT_TRUE(engine.engine().loadSceneNow("S"));
    EXPECT_EQ(SoundManager::getMixer(), kibo::MixerGroup::named("Master"));
    // The clip names no mixer itself; its source takes the group the manager was given.
    auto played = manager()->Play(sound("a", 1));
    EXPECT_EQ(played->source()->outputGroup()->name(), "Master");
}

}  // namespace
}  // namespace KiboUtils::Sound::test
