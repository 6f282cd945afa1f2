/*
 * Runs the settings start-up against an encrypted settings file and checks that the stored values
 * reach the platform and the sound layers. The fixture writes that file with the same key and file
 * name that the scene's ProductConfig holds, then clears the key, so that loading the scene has to
 * configure it again. The tests load a start scene and read volumes through the SoundManager,
 * which is dropped or kept to show when they are applied.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "framework/Data/Crypto.h"
#include "framework/Data/SettingsFactory.h"
#include "framework/Interface/Data/SaveDataManager.h"
#include "framework/Interface/DebugUtils/DebugBuildStateIndicator.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Sound/SoundLayer.h"
#include "framework/Sound/SoundManager.h"
#include "tests/support/TestEngine.h"

namespace {

using KiboUtils::Data::SettingsFactory;
using KiboUtils::Sound::SoundManager;

// Two separate folders: content holds the scenes the engine loads, data is the platform's data
// folder with the stored settings.
struct SettingsStartUp : ::testing::Test {
    kibo::test::TempDir content;
    kibo::test::TempDir data;

    SettingsStartUp() {
        // Earlier start-ups in this program left their settings installed.
        SettingsFactory::Reset();
        KiboUtils::Interface::Data::SaveDataManager::dropInstance();
        kibo::test::writeFile(content.path() / "scenes" / "Start.json", R"({"objects": [
            {"name": "CONFIG_DEBUG", "components": [{"type": "ProductConfig", "SAVEFILE_FOLDER_NAME": "KiboSaves",
                "SETTINGS_FILE_NAME": "settings", "SAVE_FILE_SECRET": "K1b0Rev!"}]},
            {"name": "INIT", "components": [{"type": "GlobalInit"}]}]})");
        kibo::Platform::get().setDataFolder(data.path());
        // The key is needed only to encrypt the file below. It is cleared afterwards, so the test
        // depends on the start-up setting it from the scene.
        KiboUtils::Data::Crypto::Configure("K1b0Rev!");
        // Values chosen to show that they were applied: quality 0 differs from the 2 set before
        // the first test's start-up, and the three volumes differ from each other, so swapped
        // layers would be noticed.
        nlohmann::json stored = {{"VERSION", 10}, {"QUALITY", 0}, {"SFX_VOLUME", 0.3}, {"VOICE_VOLUME", 0.6},
                                 {"BACKGROUND_VOLUME", 0.2}};
        kibo::test::writeFile(data.path() / "settings.sav", KiboUtils::Data::Crypto().Encrypt(stored.dump()));
        KiboUtils::Data::Crypto::ResetConfiguration();
        SoundManager::reset();
    }
    // Settings, save data, navigator, key, sound manager and quality level are all shared by the
    // whole program, so each is put back for the tests that follow.
    ~SettingsStartUp() override {
        SettingsFactory::Reset();
        KiboUtils::Interface::Data::SaveDataManager::dropInstance();
        KiboUtils::Interface::Navigation::Navigator::ResetInstance();
        KiboUtils::Data::Crypto::ResetConfiguration();
        SoundManager::reset();
        kibo::Platform::get().setQualityLevel(2);
    }
    // Reads through getInstance(), which makes a new manager after a reset. Reading a volume can
    // therefore be what triggers the stored volumes to be applied.
    static float volume(const char* layer) { return SoundManager::getInstance()->getLayerByName(layer)->Volume(); }
};

TEST_F(SettingsStartUp, InstallsTheSettingsAndAppliesStoredQualityAndVolumesToEveryNewManager) {
    kibo::Platform::get().setQualityLevel(2);
    kibo::test::TestEngine t(content.path());
    ASSERT_TRUE(t.engine().loadSceneNow("Start"));
    // The version check may take some frames after the load, so up to ten are run until its
    // message appears.
    for (int i = 0; i < 10 && !t.logged("Client has right version."); ++i) t.frames(1);
    ASSERT_TRUE(t.logged("Client has right version."));
    ASSERT_NE(SettingsFactory::Settings(), nullptr);
    // The installed settings must be the save data manager itself, not a copy of it.
    EXPECT_EQ(SettingsFactory::Settings(), &KiboUtils::Interface::Data::SaveDataManager::getInstance());
    EXPECT_EQ(kibo::Platform::get().qualityLevel(), 0);
    EXPECT_FLOAT_EQ(volume("BACKGROUND"), 0.2f);
    EXPECT_FLOAT_EQ(volume("SFX"), 0.3f);
    EXPECT_FLOAT_EQ(volume("VOICE"), 0.6f);

    // A chapter game drops the manager: the next one gets the stored volumes again.
    SoundManager::reset();
    // Taken after the reset but before the first read. Three reads must add exactly one message,
    // as only the first of them makes a manager.
    int before = t.count("Sound Manager recreated aplying volume!");
    EXPECT_FLOAT_EQ(volume("SFX"), 0.3f);
    EXPECT_FLOAT_EQ(volume("VOICE"), 0.6f);
    EXPECT_FLOAT_EQ(volume("BACKGROUND"), 0.2f);
    EXPECT_EQ(t.count("Sound Manager recreated aplying volume!"), before + 1);
    // A changed setting reaches the current manager's layer.
    SettingsFactory::Settings()->setVoiceVolume(0.9f);
    EXPECT_FLOAT_EQ(volume("VOICE"), 0.9f);
}

// A debug scene started on its own: its indicator does the settings part of the start-up, once a run.
TEST_F(SettingsStartUp, TheFirstDebugIndicatorInstallsTheSettingsAndAppliesTheVolumes) {
    // Clears what an earlier indicator in this program left behind, so that the one in this scene
    // counts as the first.
    KiboUtils::Interface::DebugUtils::DebugBuildStateIndicator::Reset();
    kibo::test::writeFile(content.path() / "scenes" / "Debug.json", R"({"objects": [
        {"name": "CONFIG_DEBUG", "components": [{"type": "ProductConfig", "SAVEFILE_FOLDER_NAME": "KiboSaves",
            "SETTINGS_FILE_NAME": "settings", "SAVE_FILE_SECRET": "K1b0Rev!"}]},
        {"name": "Indicator", "components": [{"type": "DebugBuildStateIndicator"}]}]})");
    kibo::test::TestEngine t(content.path());
    ASSERT_TRUE(t.engine().loadSceneNow("Debug"));
    ASSERT_NE(SettingsFactory::Settings(), nullptr);
    EXPECT_FLOAT_EQ(volume("SFX"), 0.3f);
    EXPECT_FLOAT_EQ(volume("BACKGROUND"), 0.2f);
    // Set on the layer directly, not through the settings. If loading the scene again applied the
    // stored volumes, SFX would fall back from 0.8 to 0.3.
    SoundManager::getInstance()->getLayerByName("SFX")->setVolume(0.8f);
    ASSERT_TRUE(t.engine().loadSceneNow("Debug"));
    EXPECT_FLOAT_EQ(volume("SFX"), 0.8f) << "a second indicator changes nothing";
    KiboUtils::Interface::DebugUtils::DebugBuildStateIndicator::Reset();
}

}  // namespace
