/*
 * Runs the main menu scene and checks what MainInterface does on loading, on settings changes and
 * around its dialogs. The VideoPlayer scene is only an empty root, so a started movie is judged by
 * the static MovieConfig::lastInstance left for it. Tests that need stored settings own the store
 * themselves and lend it to SettingsFactory, then take down the engine, the settings reference and
 * the crypto configuration in that order. An open dialog is the active canvas, and while it is
 * open taps on the scene have no effect.
 */
#include "framework/Interface/CapitolInterface/MainInterface.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/Interface/UI/MessageBox.h"
#include "framework/Data/Crypto.h"
#include "framework/Events/MouseEventProccessor.h"
#include "framework/Interface/Data/SaveDataManager.h"
#include "framework/Sound/SoundLayer.h"
#include "framework/Interface/CapitolInterface/CapButton.h"
#include "tests/framework/Interface/InterfaceFixture.h"

using namespace KiboUtils::Interface;
using namespace KiboUtils::Interface::test;

namespace {

class MainInterfaceTest : public InterfaceFixture {
protected:
    void mainScene(bool hasIntro, bool introIsOffline = false) {
        // The flags are spliced in as the bare JSON words true and false. OldVersion exists for
        // the versionIndicator field to name.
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

    // Cleared so that a value found later can only come from the introduction being started again.
    Video::MovieConfig::lastInstance.reset();
    Navigation::Navigator::getInstance().LoadLevel("Interface");
    // Fixed frames instead of waitFor, so that a wrong second jump to the video scene would have
    // time to show.
    t->frames(10);
    EXPECT_EQ(active(), "Interface");
    EXPECT_FALSE(Video::MovieConfig::lastInstance);
    EXPECT_FALSE(find("OldVersion")->activeSelf());
}

TEST_F(MainInterfaceTest, TheStoredIntroFlagAndVolumeChangesGoThroughTheSettingsStore) {
    // Configured before the store is made. The fixture's reset does not cover Crypto, so the test
    // undoes this itself at the end.
    KiboUtils::Data::Crypto::Configure("K1b0Rev!");
    auto store = std::make_unique<KiboUtils::Interface::Data::SaveDataManager>("KiboSaves", "settings");
    // SettingsFactory gets a raw pointer and the test keeps ownership, so Reset has to drop the
    // reference before the store goes out of scope.
    KiboUtils::Data::SettingsFactory::SetSettingsReference(store.get());
    mainScene(true);
    start("Interface");
    waitFor("VideoPlayer");
    EXPECT_TRUE(store->playedIntro());
    // The flag is now in the store, so a second visit to the menu must leave this empty.
    Video::MovieConfig::lastInstance.reset();
    Navigation::Navigator::getInstance().LoadLevel("Interface");
    waitFor("Interface");
    EXPECT_EQ(Video::MovieConfig::lastInstance, nullptr);
    auto voice = KiboUtils::Sound::SoundManager::getInstance()->getLayerByName(KiboUtils::Sound::SoundManager::VOICE);
    store->setVoiceVolume(0.25f);
    // No frame has run since the setter, so the layer does not depend on an update to show the new
    // volume.
    EXPECT_FLOAT_EQ(voice->Volume(), 0.25f);
    t.reset();  // the scene's main interface goes; a later change must not reach it
    // The call is itself the check: it has to return normally although the component that followed
    // the volume is destroyed.
    store->setSfxVolume(0.5f);
    KiboUtils::Data::SettingsFactory::Reset();
    KiboUtils::Data::Crypto::ResetConfiguration();
}

TEST_F(MainInterfaceTest, ClosingADialogBeforeTheVideoCheckRanAsksToRestartWhenVideosAreStoredOnTheDevice) {
    KiboUtils::Data::Crypto::Configure("K1b0Rev!");
    auto store = std::make_unique<KiboUtils::Interface::Data::SaveDataManager>("KiboSaves", "settings");
    // Marks the introduction as played, so the menu stays open instead of moving on to the video.
    // Offline storage, set next, is the condition for the restart message.
    store->setPlayedIntro(true);
    store->setOfflineVideoStorage(true);
    KiboUtils::Data::SettingsFactory::SetSettingsReference(store.get());
    // Both canvases start inactive and are shown by the code under test. The message box finds its
    // parts by path, so the children's names have to match Box/Yes, Box/No, Box/Ok and Box/Text.
    scene("Interface", R"({"objects":[
        {"name":"Main","components":[{"type":"MainInterface","cuprinsButton":"cuprins","cuprinsCanvas":"Cuprins","messageBox":"Box"}]},
        {"name":"cuprins","position":[-6,3,0],"components":[{"type":"BoxCollider2D","size":[2,2]}]},
        {"name":"Cuprins","active":false,"components":[{"type":"Canvas"},{"type":"CuprinsCanvas"}]},
        {"name":"Box","active":false,"components":[{"type":"Canvas"},{"type":"MessageBox","yesButton":"Box/Yes","noButton":"Box/No",
          "okButton":"Box/Ok","textField":"Box/Text"}],"children":[
          {"name":"Yes","components":[{"type":"RectTransform"},{"type":"Image"},{"type":"Button"}]},
          {"name":"No","components":[{"type":"RectTransform"},{"type":"Image"},{"type":"Button"}]},
          {"name":"Ok","components":[{"type":"RectTransform"},{"type":"Image"},{"type":"Button"}]},
          {"name":"Text","components":[{"type":"RectTransform"},{"type":"Text"}]}]}]})");
    start("Interface");
    tap("cuprins");
    ASSERT_TRUE(find("Cuprins")->activeSelf());
    // The table has no closeButton in this scene, so it is closed by a direct call.
    find("Cuprins")->getComponent<UI::CuprinsCanvas>()->closeMe();
    // The message does not come within closeMe itself, so some frames have to pass before the box
    // is looked for.
    t->seconds(0.1);
    t->frames(2);
    auto* main = find("Main")->getComponent<CapitolInterface::MainInterface>();
    EXPECT_TRUE(find("Box")->activeSelf());
    EXPECT_EQ(main->activeCanvas(), find("Box")->getComponent<UI::MessageBox>());
    EXPECT_EQ(find("Box/Text")->getComponent<kibo::Text>()->text, "Vă rugăm să reporniți aplicația pentru a descărca animațiile.");
    // The message offers no choice, so Ok is shown and Yes stays hidden.
    EXPECT_TRUE(find("Box/Ok")->activeSelf());
    EXPECT_FALSE(find("Box/Yes")->activeSelf());
    t.reset();
    KiboUtils::Data::SettingsFactory::Reset();
    KiboUtils::Data::Crypto::ResetConfiguration();
}

TEST_F(MainInterfaceTest, TheIntroButtonPlaysTheIntroductionFromThePackageWhenOffline) {
    mainScene(false, true);
    start("Interface");
    // A static flag on CapButton, filled from introIsOffline on the MainInterface object when the
    // scene loads.
    EXPECT_TRUE(CapitolInterface::CapButton::isIntroOffline);
    // hasIntro is false, so nothing plays until the button is tapped.
    EXPECT_EQ(active(), "Interface");
    tap("intro");
    waitFor("VideoPlayer");
    ASSERT_TRUE(Video::MovieConfig::lastInstance);
    EXPECT_EQ(Video::MovieConfig::lastInstance->targetMovie, "intro.mp4");
    // The first test gets NORMAL for the same file; the offline flag is what turns it into
    // STREAMING_ASSETS.
    EXPECT_EQ(Video::MovieConfig::lastInstance->type, Video::MovieType::STREAMING_ASSETS);
    // The introduction belongs to no chapter, so none is selected in the play list.
    EXPECT_EQ(ActionList::currentChapterIndex, -1);
}

TEST_F(MainInterfaceTest, TheTableOfContentsHoldsBackTheSceneUntilItClosesAndTwoFramesMore) {
    // The two tappable objects stand 6 units apart across, so a tap on one misses the other. Close
    // sits on the canvas and is placed in canvas units, not world units.
    scene("Interface", R"({"objects":[
        {"name":"Main","components":[{"type":"MainInterface","hasIntro":false,"cuprinsButton":"cuprins","cuprinsCanvas":"Cuprins"}]},
        {"name":"cuprins","position":[-6,3,0],"components":[{"type":"BoxCollider2D","size":[2,2]}]},
        {"name":"cap1","position":[0,0,0],"components":[{"type":"SpriteRenderer"},{"type":"BoxCollider2D","size":[2,2]},{"type":"CapButton"}]},
        {"name":"Cuprins","active":false,"components":[{"type":"Canvas"},{"type":"CuprinsCanvas","closeButton":"Cuprins/Close"}],
         "children":[{"name":"Close","position":[400,300,0],"components":[{"type":"RectTransform","sizeDelta":[140,140]},
                       {"type":"Image"},{"type":"Button"}]}]}]})");
    emptyScene("Interface_Capitol");
    start("Interface");
    tap("cuprins");
    auto* main = find("Main")->getComponent<CapitolInterface::MainInterface>();
    EXPECT_TRUE(find("Cuprins")->activeSelf());
    EXPECT_EQ(main->activeCanvas(), main->cuprinsCanvas.get());
    tap("cap1");  // the scene's touches are held back while the table is open
    t->frames(2);
    EXPECT_EQ(active(), "Interface");

    auto* canvas = find("Cuprins")->getComponent<kibo::Canvas>();
    // tap converts a world position, which does not suit a canvas element, so the events are aimed
    // at the centre of the button's screen rectangle.
    auto rect = canvas->screenRectOf(*find("Cuprins/Close"));
    ASSERT_TRUE(rect);
    for (auto type : {kibo::InputEvent::Type::PointerDown, kibo::InputEvent::Type::PointerUp}) {
        kibo::InputEvent e;
        e.type = type;
        e.position = {rect->x + rect->width / 2, rect->y + rect->height / 2};
        kibo::Input::push(e);
        t->frames(1);
    }
    EXPECT_FALSE(find("Cuprins")->activeSelf());
    // The table is already hidden, but the scene does not take mouse events yet, so the press that
    // closed it cannot also hit something beneath.
    EXPECT_FALSE(KiboUtils::Events::MouseEventProccessor::Instance()->captureEvents());
    // At 0.05 s a frame this is two frames, and the two after it leave a margin for the scene to
    // take events again.
    t->seconds(0.1);
    t->frames(2);
    EXPECT_TRUE(KiboUtils::Events::MouseEventProccessor::Instance()->captureEvents());
    EXPECT_FALSE(main->activeCanvas());
    // The same tap that did nothing while the table was open now changes the scene.
    tap("cap1");
    waitFor("Interface_Capitol");
}

}  // namespace
