/*
 * Runs the dialogs of the interface on widgets built in code: the message box, the option
 * selector, the settings dialog and the version label. Tests raise the buttons' click events, let
 * engine time pass and compare texts, events and stored values. Settings, save data, sound and
 * platform are shared by the whole process, so the fixture resets them around a test and points
 * the data folder at a temporary one. The loaded scene supplies the product configuration,
 * including the corner for the version label.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Data/Crypto.h"
#include "framework/Data/SettingsFactory.h"
#include "framework/Interface/Data/SaveDataManager.h"
#include "framework/Interface/GlobalInit.h"
#include "framework/Interface/UI/MessageBox.h"
#include "framework/Interface/UI/SettingsCanvas.h"
#include "framework/Interface/UI/TextOptionsUI.h"
#include "framework/Interface/UI/VersionDisplayUtility.h"
#include "framework/Sound/SoundLayer.h"
#include "framework/Sound/SoundManager.h"
#include "tests/support/TestEngine.h"

using namespace kibo;
using namespace KiboUtils::Interface::UI;
using KiboUtils::Data::SettingsFactory;
using KiboUtils::Sound::SoundManager;

namespace {

class DialogsTest : public ::testing::Test {
protected:
    DialogsTest() {
        SettingsFactory::Reset();
        KiboUtils::Interface::Data::SaveDataManager::dropInstance();
        SoundManager::reset();
        // Must come before the engine and the settings are created, so that files they write land
        // in the temporary folder.
        Platform::get().setDataFolder(data.path());
        test::writeFile(content.path() / "scenes" / "Menu.json", R"({"objects": [
            {"name": "CONFIG_DEBUG", "components": [{"type": "ProductConfig", "SAVEFILE_FOLDER_NAME": "KiboSaves",
                "SETTINGS_FILE_NAME": "settings", "SAVE_FILE_SECRET": "K1b0Rev!", "versionDisplayAlignment": "BottomLeft"}]}]})");
        engine = std::make_unique<test::TestEngine>(content.path());
        engine->engine().loadSceneNow("Menu");
    }
    ~DialogsTest() override {
        engine.reset();
        SettingsFactory::Reset();
        KiboUtils::Interface::Data::SaveDataManager::dropInstance();
        KiboUtils::Data::Crypto::ResetConfiguration();
        SoundManager::reset();
        // The settings test lowers the quality to 0, and the platform object outlives the fixture.
        Platform::get().setQualityLevel(2);
    }
    // Creates an object under parent with a RectTransform and the wanted component. The caller
    // gets a plain pointer, valid for as long as that object exists.
    template <class T>
    T* widget(const std::string& name, SceneObject* parent) {
        Ref<SceneObject> o = SceneObject::create(name, parent);
        o->addComponent<RectTransform>();
        return o->addComponent<T>();
    }
    // Made on first use and then shared, so repeated calls in one test give the same parent. Tests
    // that never call it have no such canvas.
    SceneObject* canvas() {
        if (!canvas_) {
            canvas_ = SceneObject::create("Canvas");
            canvas_->addComponent<Canvas>();
        }
        return canvas_.get();
    }
    // The buttons and the label must be assigned before the selector is used, as it shows its
    // state through them.
    TextOptionsUI* selector(const std::string& name, SceneObject* parent) {
        Ref<SceneObject> o = SceneObject::create(name, parent);
        o->addComponent<RectTransform>();
        auto* s = o->addComponent<TextOptionsUI>();
        s->LeftButton = widget<Button>("Left", o.get());
        s->RightButton = widget<Button>("Right", o.get());
        s->TextElement = widget<Text>("Label", o.get());
        return s;
    }
    test::TempDir content, data;
    std::unique_ptr<test::TestEngine> engine;
    Ref<SceneObject> canvas_;
};

TEST_F(DialogsTest, TimedMessageBoxCountsDownAndAnswersNoByItself) {
    Ref<SceneObject> o = SceneObject::create("MessageBox", canvas());
    auto* box = o->addComponent<MessageBox>();
    box->yesButton = widget<Button>("Yes", o.get());
    box->noButton = widget<Button>("No", o.get());
    box->okButton = widget<Button>("Ok", o.get());
    box->textField = widget<Text>("Text", o.get());
    int early = 0;
    box->subscribe([&](MessageBoxButton) { ++early; });
    // Activation drops earlier subscribers, so listeners have to be added after it; "early" proves
    // this by staying at 0. %T% in the text is replaced by the seconds left.
    box->Activate(MessageBoxType::YES_NO_TIMEOUT, "Mai ai %T% secunde", 15);
    std::vector<MessageBoxButton> answers;
    box->subscribe([&](MessageBoxButton b) { answers.push_back(b); });
    EXPECT_EQ(box->textField->text, "Mai ai 15 secunde");
    EXPECT_FALSE(box->okButton->sceneObject().activeSelf());
    engine->seconds(1.01);
    EXPECT_EQ(box->textField->text, "Mai ai 14 secunde");
    // 1.01 + 13.9 = 14.91 seconds, just short of the 15, so there is no answer yet. The 0.2 below
    // passes the limit and the box answers NO.
    engine->seconds(13.9);
    EXPECT_TRUE(answers.empty());
    engine->seconds(0.2);
    EXPECT_EQ(answers, std::vector<MessageBoxButton>{MessageBoxButton::NO});
    EXPECT_EQ(early, 0) << "subscribers from before the activation are dropped";
    EXPECT_FALSE(o->activeSelf());

    // The box can be used again after closing. The new activation has dropped the first listener
    // too, so one click adds one answer and not two.
    box->Activate(MessageBoxType::OK, "Gata!", 0);
    box->subscribe([&](MessageBoxButton b) { answers.push_back(b); });
    box->okButton->onClick.raise();
    // A second click on a box that has already answered must not produce another answer.
    box->okButton->onClick.raise();
    engine->frames(2);
    EXPECT_EQ(answers, (std::vector<MessageBoxButton>{MessageBoxButton::NO, MessageBoxButton::OK}));
    box->closeMe();
    EXPECT_TRUE(engine->logged("Messagebox cannot be force closed!"));
}

TEST_F(DialogsTest, SelectorKeepsItsButtonsWithinTheOptionsAndRefusesBadValues) {
    TextOptionsUI* s = selector("Quality", canvas());
    s->SetOptions({"Low", "Medium", "High"});
    std::vector<std::string> chosen;
    s->OnOptionChanged.subscribe([&](int, std::string option) { chosen.push_back(option); });
    engine->frames(1);
    EXPECT_FALSE(s->LeftButton->interactable);
    EXPECT_TRUE(s->RightButton->interactable);
    s->RightButton->onClick.raise();
    s->RightButton->onClick.raise();
    // Two clicks reach the last option. The third leaves the index at 2 but still raises the
    // event, which is why "High" appears twice.
    s->RightButton->onClick.raise();
    EXPECT_EQ(s->TextOption(), "High");
    EXPECT_FALSE(s->RightButton->interactable);
    EXPECT_EQ(s->TextElement->text, "High");
    EXPECT_EQ(chosen, (std::vector<std::string>{"Medium", "High", "High"}));
    try {
        // With three options the valid indexes are 0 to 2, so 3 is the first one refused.
        s->setCurrentOptionIndex(3);
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid option index, must be between 0 and 3");
    }
    // A text that is not among the options is refused as well, instead of being added or ignored.
    EXPECT_THROW(s->SetOptionWithoutEvent(std::string("Ultra")), ArgumentError);
    s->SetOptionWithoutEvent(std::string("Low"));
    // The selection went back to "Low" without a fourth event.
    EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(DialogsTest, ApplyingTheSettingsStoresAndAppliesTheVolumesAndKeepsTheHiddenMusicVolume) {
    KiboUtils::Interface::GlobalInit::installSettings();
    auto* settings = SettingsFactory::Settings();
    ASSERT_NE(settings, nullptr);
    // Set before the dialog opens: the dialog hides this volume, so applying must hand back the
    // same value.
    settings->setBackgroundVolume(0.45f);
    Ref<SceneObject> o = SceneObject::create("Settings", canvas());
    // Kept inactive while its widgets are assigned; Activate turns it on once they are all in
    // place.
    o->setActive(false);
    auto* dialog = o->addComponent<SettingsCanvas>();
    dialog->QualityTextOption = selector("Quality", o.get());
    dialog->VideoPlaybackModeOption = selector("Mode", o.get());
    // The music slider gets a parent of its own because the dialog hides that parent, not just the
    // slider.
    Ref<SceneObject> music = SceneObject::create("Music", o.get());
    dialog->MusicVolumeSlider = widget<Slider>("Slider", music.get());
    dialog->SFXVolumeSlider = widget<Slider>("Sfx", o.get());
    dialog->VoiceVolumeSlider = widget<Slider>("Voice", o.get());
    dialog->ApplyButton = widget<Button>("Apply", o.get());
    int closed = 0;
    dialog->ElementClosed.subscribe([&](InterfaceCanvasElement*) { ++closed; });
    dialog->Activate();
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FALSE(music->activeSelf()) << "the dialog shows no music volume";
    EXPECT_EQ(dialog->QualityTextOption->Options, Platform::get().qualityNames());
    EXPECT_EQ(dialog->VideoPlaybackModeOption->Options, (std::vector<std::string>{"din memorie", "din fișier"}));

    dialog->SFXVolumeSlider->setValue(0.3f);
    dialog->QualityTextOption->setCurrentOptionIndex(0);
    // Apply has to reach three places: the stored settings, the running sound layer and the
    // platform's quality level.
    dialog->ApplyButton->onClick.raise();
    EXPECT_FLOAT_EQ(settings->sfxVolume(), 0.3f);
    EXPECT_FLOAT_EQ(SoundManager::getInstance()->getLayerByName(SoundManager::SFX)->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(settings->backgroundVolume(), 0.45f);
    EXPECT_EQ(settings->QualityLevel(), 0);
    EXPECT_EQ(Platform::get().qualityLevel(), 0);
    // The dialog closes with a short delay: still open right after the click, closed once 0.15
    // seconds have passed.
    EXPECT_EQ(closed, 0);
    engine->seconds(0.15);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(DialogsTest, VersionLabelSitsInTheConfiguredCornerAndNeedsItsFont) {
    // The content folder has no fonts yet. The label object is created all the same, but gets no
    // Text component.
    VersionDisplayUtility::ShowAppVersion();
    EXPECT_TRUE(engine->logged("Font asset not found!"));
    SceneObject* bare = SceneObject::find("VersionCanvas/VersionText");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getComponent<Text>(), nullptr);
    // Removed so that the lookup after the second call finds the new label and not this one.
    SceneObject::destroyNow(SceneObject::find("VersionCanvas"));

    const std::filesystem::path product = std::filesystem::path(KIBO_SOURCE_DIR) / "content";
    std::filesystem::copy(product / "fonts", content.path() / "fonts");
    // std::filesystem::copy creates the target folder itself but not its missing parents.
    std::filesystem::create_directories(content.path() / "resources");
    std::filesystem::copy(product / "resources" / "Fonts & Materials", content.path() / "resources" / "Fonts & Materials");
    VersionDisplayUtility::ShowAppVersion();
    SceneObject* label = SceneObject::find("VersionCanvas/VersionText");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getComponent<Text>(), nullptr);
    EXPECT_EQ(label->getComponent<Text>()->text, "v" + Platform::get().appVersion());
    // The configured BottomLeft shows twice: as the anchor (0, 0) and as the alignment of the
    // text.
    EXPECT_EQ(label->getComponent<RectTransform>()->anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(label->getComponent<Text>()->alignment, TextAlignment::BottomLeft);
}

}  // namespace
