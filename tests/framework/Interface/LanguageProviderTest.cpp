/*
 * Looks labels up in the current language table and in the English one; the test engine is created
 * first because its log is where the warning for an unknown key is counted.
 */
#include <gtest/gtest.h>

#include "framework/Interface/UI/LanguageProvider.h"
#include "tests/support/TestEngine.h"

using namespace KiboUtils::Interface::UI;

namespace {

TEST(LanguageProviderTest, RomanianIsCurrentAndUnknownKeysGiveEmptyTextWithOneWarning) {
    kibo::test::TestEngine engine;
    ILanguageTable& table = LanguageProvider::currentLanguage();
    EXPECT_EQ(table.getText("MOBILE_VIDEO_PLAYBACK_MODE_FILE"), "din fișier");
    EXPECT_EQ(table.getText("UPDATE_ETA"), "Timp ramas: ");
    EXPECT_EQ(EnglishLanguageProvider().getText("MOBILE_VIDEO_PLAYBACK_MODE_STREAMING_ASSETS"), "from memory");
    EXPECT_EQ(table.getText("NO_SUCH_KEY"), "");
    EXPECT_EQ(engine.count("Invalid language label!"), 1);
}

}  // namespace
