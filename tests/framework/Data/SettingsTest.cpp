/*
 * Checks the typed settings that sit on top of the save document: defaults, upgrades of older
 * files, range checks, change events, custom values and the shared settings reference. Most
 * setters write to disk at once, then announce the change, and a volume reaches its sound layer
 * last. The tests therefore compare three places: the open object, the decrypted file and the
 * events received. Opening a second object on the same files shows what was really kept.
 */
#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "framework/Data/SettingsFactory.h"
#include "framework/Interface/Data/SaveDataManager.h"
#include "framework/Sound/SoundLayer.h"
#include "framework/Sound/SoundManager.h"
#include "tests/framework/Data/DataFixture.h"

namespace datatest {
namespace {

using KiboUtils::Data::SettingsFactory;
using KiboUtils::Data::SettingsType;
using KiboUtils::Interface::Data::SaveDataManager;
using KiboUtils::Sound::SoundManager;
using nlohmann::json;

class SettingsTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The sound manager is process-wide, so volumes set by one test would otherwise be seen by
        // the next.
        SoundManager::reset();
    }
    void TearDown() override {
        SoundManager::reset();
        DataTest::TearDown();
    }
    std::unique_ptr<SaveDataManager> open() { return std::make_unique<SaveDataManager>("KiboSaves", "settings"); }
    json storedFile() const { return json::parse(decrypt(read(data.path() / "settings.sav"))); }
    // Writes the file copy only. That is enough to replace what an earlier save left in the
    // preference store, because the file is read first.
    void store(const json& document) { kibo::test::writeFile(data.path() / "settings.sav", encrypt(document.dump())); }
};

TEST_F(SettingsTest, AFirstStartWritesTheDefaults) {
    auto settings = open();
    EXPECT_EQ(count("Flushing save file settings"), 2);  // empty, then with the defaults
    EXPECT_EQ(count("Performed SaveFileUpdate"), 0);
    json stored = storedFile();
    // The exact number of keys makes the test fail when a default is added or dropped.
    EXPECT_EQ(stored.size(), 14u);
    EXPECT_EQ(stored["VERSION"], 10);
    EXPECT_EQ(stored["RESOLUTION"], "1280x720");
    EXPECT_EQ(stored["MOBILE_VIDEO_PLAYBACK_MODE"], 0);
    EXPECT_FLOAT_EQ(settings->backgroundVolume(), 0.126f);
    EXPECT_FLOAT_EQ(settings->sfxVolume(), 0.7f);
    EXPECT_FLOAT_EQ(settings->voiceVolume(), 1.0f);
    EXPECT_FLOAT_EQ(settings->MovieVolume(), 1.0f);
    EXPECT_EQ(settings->QualityLevel(), kibo::Platform::get().qualityLevel());
    EXPECT_TRUE(settings->GGSAskState());
    EXPECT_TRUE(settings->GGSAutoLogin());
    EXPECT_FALSE(settings->playedIntro());
    EXPECT_FALSE(settings->AcceptedPrivacyPolicy());
    EXPECT_TRUE(settings->isFullScreen());
    EXPECT_EQ(settings->resolution(), (KiboUtils::Common::Resolution{1280, 720}));
}

// Each file runs only through the steps above its own version. From 1, OFFLINE_VIDEO is reset to
// false and GGS_ASK_STATE is added; from 3, the flag keeps its true and GGS_ASK_STATE stays away;
// from 8, the playback mode is added but PROMPT_FOR_UPDATE is not.
TEST_F(SettingsTest, OldFilesAreUpgradedStepByStep) {
    struct Case {
        int version;
        json expected;  // keys that must read so afterwards
        // Keys that belong to steps below the starting version and so must not turn up.
        std::vector<std::string> absent;
    } cases[] = {
        {3,
         {{"OFFLINE_VIDEO", true}, {"GGS_AUTO_LOGIN", true}, {"PROMPT_FOR_UPDATE", true},
          {"ACCEPTED_PRIVACY_POLICY", false}, {"MOBILE_VIDEO_PLAYBACK_MODE", 0}, {"VERSION", 10}},
         {"GGS_ASK_STATE"}},
        {1,
         {{"OFFLINE_VIDEO", false}, {"GGS_ASK_STATE", true}, {"GGS_AUTO_LOGIN", true}, {"VERSION", 10}},
         {}},
        {8, {{"OFFLINE_VIDEO", true}, {"MOBILE_VIDEO_PLAYBACK_MODE", 0}, {"VERSION", 10}}, {"PROMPT_FOR_UPDATE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // The volume differs from the default of 0.7, so reading 0.25 afterwards shows that the
        // upgrade kept the stored value.
        store({{"VERSION", c.version}, {"OFFLINE_VIDEO", true}, {"SFX_VOLUME", 0.25}});
        // The log is counted from the start of the test, so each case compares with the number
        // before it.
        std::size_t before = static_cast<std::size_t>(count("Performed SaveFileUpdate"));
        int events = 0;
        auto settings = open();
        settings->SettingsChanged().subscribe([&](SettingsType) { ++events; });
        EXPECT_EQ(static_cast<std::size_t>(count("Performed SaveFileUpdate")), before + 1);
        json stored = storedFile();
        // Reading a missing key with [] adds it as null to this document, so contains() is used
        // for the keys that must be absent.
        for (const auto& [key, value] : c.expected.items()) EXPECT_EQ(stored[key], value) << key;
        for (const auto& key : c.absent) EXPECT_FALSE(stored.contains(key)) << key;
        EXPECT_FLOAT_EQ(settings->sfxVolume(), 0.25f);
        EXPECT_EQ(events, 0);
    }
    // A current file is left as it is.
    store({{"VERSION", 10}, {"SFX_VOLUME", 0.5}});
    int before = count("Flushing save file settings");
    auto settings = open();
    EXPECT_EQ(count("Flushing save file settings"), before);
}

TEST_F(SettingsTest, VolumesOutsideZeroToOneAreRefusedAndNotStored) {
    auto settings = open();
    // The upper bound itself is allowed, and the value is in the file without a separate flush.
    settings->setSfxVolume(1.0f);
    EXPECT_FLOAT_EQ(storedFile()["SFX_VOLUME"].get<float>(), 1.0f);
    using Setter = void (SaveDataManager::*)(float);
    for (Setter set : {&SaveDataManager::setSfxVolume, &SaveDataManager::setVoiceVolume,
                       &SaveDataManager::setBackgroundVolume, &SaveDataManager::setMovieVolume}) {
        // Two values lie just outside the range. NaN compares false with every number, so a check
        // that only asks for less than 0 or more than 1 would let it pass.
        for (float bad : {1.0001f, -0.0001f, std::nanf("")}) {
            try {
                ((*settings).*set)(bad);
                FAIL() << bad << " was accepted";
            } catch (const kibo::ArgumentError& e) {
                EXPECT_STREQ(e.what(), "Invalid value, must be between 0f and 1f!");
            }
        }
    }
    EXPECT_FLOAT_EQ(settings->sfxVolume(), 1.0f);
    // Still the default, so the refused values did not reach the file.
    EXPECT_FLOAT_EQ(storedFile()["VOICE_VOLUME"].get<float>(), 1.0f);
}

TEST_F(SettingsTest, AVolumeIsWrittenBeforeItIsAnnouncedAndThenReachesItsLayer) {
    auto settings = open();
    auto manager = SoundManager::getInstance();
    std::vector<std::string> seen;
    // The handler runs in the middle of the setter: the file already has 0.4 while the sound layer
    // still has its old 1.0. Other settings are only recorded, as those checks hold for the
    // background volume alone.
    settings->SettingsChanged().subscribe([&](SettingsType type) {
        seen.push_back(KiboUtils::Data::settingsKey(type));
        if (type != SettingsType::BACKGROUND_VOLUME) return;
        EXPECT_FLOAT_EQ(storedFile()["BACKGROUND_VOLUME"].get<float>(), 0.4f);
        EXPECT_FLOAT_EQ(manager->getLayerByName("BACKGROUND")->Volume(), 1.0f);  // the layer comes after
    });
    settings->setBackgroundVolume(0.4f);
    EXPECT_EQ(seen, (std::vector<std::string>{"BACKGROUND_VOLUME"}));
    EXPECT_FLOAT_EQ(manager->getLayerByName("BACKGROUND")->Volume(), 0.4f);
    settings->setIsFullScreen(false);  // memory only: no event
    settings->setPlayedIntro(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"BACKGROUND_VOLUME", "PLAYED_INTRO"}));
    // Drops the subscribers, so the next setter adds nothing to the list although its value is
    // still stored.
    settings->resetSettingsChangedEvent();
    settings->setMovieVolume(0.2f);
    EXPECT_EQ(seen.size(), 2u);
    auto reopened = open();
    EXPECT_TRUE(reopened->playedIntro());
    EXPECT_FLOAT_EQ(reopened->MovieVolume(), 0.2f);
    // The change to windowed mode was not saved, so a new object reads the default again.
    EXPECT_TRUE(reopened->isFullScreen());
}

TEST_F(SettingsTest, QualityLevelsAreCheckedAgainstThePlatform) {
    auto settings = open();
    // With n levels the valid indices are 0 to n - 1, so the number of levels is the first value
    // refused.
    const int levels = static_cast<int>(kibo::Platform::get().qualityLevels().size());
    try {
        settings->setQualityLevel(levels);
        FAIL();
    } catch (const kibo::ArgumentError& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid value, must be between 0 and " + std::to_string(levels) + "!");
    }
    EXPECT_THROW(settings->setQualityLevel(-1), kibo::ArgumentError);
    settings->setQualityLevel(levels - 1);
    EXPECT_EQ(settings->QualityLevel(), levels - 1);
    EXPECT_EQ(settings->QualityLevelName(), kibo::Platform::get().qualityNames().back());
}

TEST_F(SettingsTest, AResolutionIsStoredAsWidthXHeight) {
    auto settings = open();
    settings->setResolution({1024, 768});
    EXPECT_EQ(storedFile()["RESOLUTION"], "1024x768");
    EXPECT_EQ(settings->resolution(), (KiboUtils::Common::Resolution{1024, 768}));
    // The star takes the place of the x. Opening does not parse the value, so the error appears
    // only when the resolution is asked for.
    store({{"VERSION", 10}, {"RESOLUTION", "1024*768"}});
    auto damaged = open();
    try {
        (void)damaged->resolution();
        FAIL();
    } catch (const kibo::FormatError& e) {
        EXPECT_STREQ(e.what(), "Input string was in wrong format, accaptable format is for ex. 1024x768");
    }
}

TEST_F(SettingsTest, CustomValuesUseNamesOfTheirOwn) {
    auto settings = open();
    settings->SetCustom<int>("stars_seen", 7);
    int stars = 0;
    EXPECT_TRUE(settings->GetCustom("stars_seen", stars));
    EXPECT_EQ(stars, 7);
    EXPECT_EQ(storedFile()["stars_seen"], 7);
    settings->SetCustom("profile", "Ana");
    std::string profile;
    EXPECT_TRUE(settings->GetCustom("profile", profile));
    EXPECT_EQ(profile, "Ana");
    // A custom value shares the document with the built-in settings, so a name such as QUALITY
    // would overwrite one of them.
    struct Bad {
        std::string name;
        const char* message;
    } bad[] = {{"QUALITY", "Invalid custom flag name, cannot be the same as a flag name defined in SettingsType!"},
               {"123", "Custom flag name cannot be number."}};
    for (const auto& b : bad) {
        try {
            settings->SetCustom<int>(b.name, 1);
            FAIL() << b.name;
        } catch (const kibo::ArgumentError& e) {
            EXPECT_STREQ(e.what(), b.message);
        }
    }
    try {
        // A double is refused even though float is allowed, so callers must pick the type
        // themselves.
        settings->SetCustom<double>("ratio", 0.5);
        FAIL();
    } catch (const kibo::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid type for custom flag, it can be string, int, bool or float!");
    }
    // The start values are neither zero nor empty, to show that a failed lookup resets the output.
    int missing = 5;
    EXPECT_FALSE(settings->GetCustom("never_set", missing));
    EXPECT_EQ(missing, 0);
    std::string missingText = "x";
    EXPECT_FALSE(settings->GetCustom("never_set", missingText));
    EXPECT_EQ(missingText, "");
    // One message for each failed lookup; the successful ones above log none.
    EXPECT_EQ(count("Custom flag was not defined, returning null/0/false"), 2);
}

TEST_F(SettingsTest, TheSettingsReferenceIsSetOnce) {
    // The reference is static and may be set already, which would make the first call below fail.
    SettingsFactory::Reset();
    EXPECT_EQ(SettingsFactory::Settings(), nullptr);
    auto first = open();
    auto second = open();
    SettingsFactory::SetSettingsReference(first.get());
    try {
        SettingsFactory::SetSettingsReference(second.get());
        FAIL();
    } catch (const kibo::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Settings reference already set!");
    }
    // The refused call leaves the first reference in place.
    EXPECT_EQ(SettingsFactory::Settings(), first.get());
    // The factory hands back the raw pointer it was given, so it is cleared before the object goes
    // at the end of the test.
    SettingsFactory::Reset();
}

}  // namespace
}  // namespace datatest
