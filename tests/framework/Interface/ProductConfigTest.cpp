/*
 * Loads product configuration objects through a running engine and judges them by what reaches the
 * log. Cases about unset fields write a small scene into a temporary folder, start an engine on
 * that folder and search its log lines. The start-up case uses the real content folder instead,
 * with the process-wide platform told to fail its services before the engine is built.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Interface/ProductConfig.h"
#include "tests/support/TestEngine.h"

using namespace kibo;
using KiboUtils::Interface::ProductConfig;

namespace {

TEST(ProductConfigTest, UpdatePackageSuffixIgnoresBlankAndUndefinedValues) {
    struct Case {
        std::optional<std::string> in;
        std::optional<std::string> out;
    };
    // Blanks around the value are trimmed and the marker word matches in either case, so "
    // undefined " gives no suffix while " updater " gives "updater".
    for (const Case& c : {Case{std::nullopt, std::nullopt}, Case{"", std::nullopt}, Case{"   ", std::nullopt},
                          Case{"UNDEFINED", std::nullopt}, Case{"  undefined ", std::nullopt},
                          Case{" updater ", "updater"}, Case{"beta", "beta"}})
        EXPECT_EQ(ProductConfig::GetUpdatePackageSuffix(c.in), c.out) << (c.in ? *c.in : "<none>");
}

class ConfigSceneTest : public ::testing::Test {
protected:
    // The fields are pasted straight after the component type, so the text must begin with a
    // comma.
    void run(const std::string& objectName, const std::string& fields) {
        test::writeFile(dir.path() / "scenes" / "Cfg.json",
                        R"({"objects":[{"name":")" + objectName + R"(","components":[{"type":"ProductConfig")" + fields + "}]}]}");
        engine = std::make_unique<test::TestEngine>(dir.path());
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(engine->engine().loadSceneNow("Cfg"));
    }
    test::TempDir dir;
    // Declared after dir, so the engine is destroyed before its folder.
    std::unique_ptr<test::TestEngine> engine;
};

// Leaves out PRODUCT_ID, CRASH_REPORTING_UUID and chapters, the three names the warning must list.
const std::string kCommonFields =
    R"(,"PRODUCT_NAME":"P","PACKAGE_NAME":"p.p","VERSION_STRING":"1.0.0","SAVEFILE_FOLDER_NAME":"S",
       "SETTINGS_FILE_NAME":"s","STREAMING_URL_BASE":"u","DOWNLOAD_URL_BASE":"d",
       "UPDATER_PACKAGE_SUFFIX":"x","SAVE_FILE_SECRET":"12345678")";
const std::string kAllSet = kCommonFields + R"(,"PRODUCT_ID":"1","CRASH_REPORTING_UUID":"c")";

TEST_F(ConfigSceneTest, CompleteConfigurationWarnsOfNothing) {
    run("CONFIG", kAllSet + R"(,"chapters":[{"elements":[{"type":"GAME","target":"cap1game1"}]}])");
    EXPECT_TRUE(engine->logged("VERSION:1.0.0"));
    EXPECT_FALSE(engine->logged("UNDEFINED"));
}

TEST_F(ConfigSceneTest, UndefinedFieldsAreListedUnlessTheObjectIsTheDebugConfig) {
    run("CONFIG", kCommonFields);
    EXPECT_TRUE(engine->logged("The following are/is UNDEFINED: PRODUCT_ID,CRASH_REPORTING_UUID,chapters"));
    // The old engine goes before the new one is built; assigning alone would let both exist for a
    // moment.
    engine.reset();
    run("CONFIG_DEBUG", kCommonFields);
    EXPECT_FALSE(engine->logged("UNDEFINED"));
}

// The product's own start scene, with a service layer that fails: start-up still reaches the logo.
TEST(StartUpTest, FailingServiceLayerStillLeadsToTheLogoVideo) {
    test::TempDir data;
    Platform::reset();
    Platform::get().setDataFolder(data.path());
    Platform::get().setServiceOutcome(ServiceLayerOutcome::Fail, 3);
    KiboUtils::Interface::Navigation::Navigator::ResetInstance();
    Platform::get().setRawAssetFolder(std::filesystem::path(KIBO_SOURCE_DIR) / "content" / "raw");
    test::TestEngine t(std::filesystem::path(KIBO_SOURCE_DIR) / "content");
    ASSERT_TRUE(t.engine().loadSceneNow("Start"));
    t.seconds(2);
    EXPECT_TRUE(t.logged("Client has right version."));
    EXPECT_TRUE(t.logged("Loading:VideoPlayer"));
    EXPECT_EQ(t.engine().activeSceneName(), "VideoPlayer");
    KiboUtils::Interface::Navigation::Navigator::ResetInstance();
    Platform::reset();
}

}  // namespace
