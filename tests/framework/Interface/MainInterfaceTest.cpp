#include "framework/Interface/CapitolInterface/MainInterface.h"

#include "engine/core/SceneObject.h"
#include "framework/Interface/CapitolInterface/CapButton.h"
#include "tests/framework/Interface/InterfaceFixture.h"

using namespace KiboUtils::Interface;
using namespace KiboUtils::Interface::test;

namespace {

class MainInterfaceTest : public InterfaceFixture {
protected:
    void mainScene(bool hasIntro, bool introIsOffline = false) {
        scene("Interface", std::string(R"({"objects":[
            {"name":"Main","components":[{"type":"MainInterface","hasIntro":)") +
                               (hasIntro ? "true" : "false") + R"(,"introIsOffline":)" + (introIsOffline ? "true" : "false") +
                               R"(,"versionIndicator":"OldVersion"}]},
            {"name":"OldVersion"},
            {"name":"intro","position":[0,3,0],"components":[{"type":"SpriteRenderer"},{"type":"BoxCollider2D","size":[2,2]},{"type":"CapButton"}]}]})");
        emptyScene("VideoPlayer");
    }
};

TEST_F(MainInterfaceTest, TheFirstRunPlaysTheIntroductionOnceThenShowsTheButtons) {
    mainScene(true);
    start("Interface");
    waitFor("VideoPlayer");
    EXPECT_TRUE(CapitolInterface::playedIntro());
    auto movie = Video::MovieConfig::lastInstance;
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->targetMovie, "intro.mp4");
    EXPECT_EQ(movie->targetScene, "Interface");
    EXPECT_EQ(movie->prevScene, "Interface");
    EXPECT_TRUE(movie->skipable);
    EXPECT_FALSE(movie->showControlUI);
    EXPECT_FALSE(movie->useActionListForNavigation);
    EXPECT_EQ(movie->type, Video::MovieType::NORMAL);
    ASSERT_TRUE(Navigation::Navigator::getInstance().currentNavParam);
    EXPECT_EQ(Navigation::Navigator::getInstance().currentNavParam->navigationTarget, "intro");
    EXPECT_TRUE(t->logged("Version indicator is deprecated, please remove it from the scene."));

    Video::MovieConfig::lastInstance.reset();
    Navigation::Navigator::getInstance().LoadLevel("Interface");
    t->frames(10);
    EXPECT_EQ(active(), "Interface");
    EXPECT_FALSE(Video::MovieConfig::lastInstance);
    EXPECT_FALSE(find("OldVersion")->activeSelf());
}

TEST_F(MainInterfaceTest, TheIntroButtonPlaysTheIntroductionFromThePackageWhenOffline) {
    mainScene(false, true);
    start("Interface");
    EXPECT_TRUE(CapitolInterface::CapButton::isIntroOffline);
    EXPECT_EQ(active(), "Interface");
    tap("intro");
    waitFor("VideoPlayer");
    ASSERT_TRUE(Video::MovieConfig::lastInstance);
    EXPECT_EQ(Video::MovieConfig::lastInstance->targetMovie, "intro.mp4");
    EXPECT_EQ(Video::MovieConfig::lastInstance->type, Video::MovieType::STREAMING_ASSETS);
    EXPECT_EQ(ActionList::currentChapterIndex, -1);
}

}  // namespace
