/*
 * Checks a save document that is kept twice, as a file in the data folder and as an entry in the
 * preference store. Opening tries the file, then the store, and finally falls back to the
 * defaults, which are written to both. A flush writes the two copies independently, so one can
 * fail while the other is updated. The tests plant good or damaged copies, open the document and
 * compare its values, the stored copies and the log; the last ones call the storage layers
 * directly.
 */
#include "engine/platform/PreferenceStore.h"
#include "framework/Data/IO/AndroidSaveFileIO.h"
#include "framework/Data/IO/FallbackSaveFileIO.h"
#include "framework/Data/IO/StandaloneSaveFileIO.h"
#include "framework/Data/SaveFile.h"
#include "tests/framework/Data/DataFixture.h"

namespace datatest {
namespace {

using KiboUtils::Data::SaveFile;
using nlohmann::json;
namespace fs = std::filesystem;

class SaveFileTest : public DataTest {
protected:
    fs::path filePath() const { return data.path() / "settings.sav"; }
    // Asks the process-wide store; a test that must know what is on disk opens a store of its own.
    std::optional<std::string> stored() { return kibo::PreferenceStore::shared().getString("settings"); }
    void storeInPreferences(const std::string& text) {
        kibo::PreferenceStore::shared().setString("settings", text);
        kibo::PreferenceStore::shared().save();
    }
    std::unique_ptr<SaveFile> open(const std::optional<json>& defaults = std::nullopt) {
        return std::make_unique<SaveFile>("KiboSaves", "settings", true, false, defaults, false);
    }
    const std::string good = R"({"VERSION":10,"SFX_VOLUME":0.5})";
};

TEST_F(SaveFileTest, ANewFileStartsFromTheDefaultsAndIsWrittenAtOnce) {
    auto file = open(json{{"VERSION", 10}});
    EXPECT_TRUE(file->IsNewSaveFile());
    // Absent copies are normal for a new file and give no warning, unlike copies that exist but
    // cannot be read.
    EXPECT_TRUE(lines(kibo::LogType::Warning).empty());
    EXPECT_EQ(count("Flushing save file settings"), 1);
    EXPECT_EQ(json::parse(decrypt(read(filePath()))), json({{"VERSION", 10}}));
    ASSERT_TRUE(stored());
    // The encrypted texts can be compared directly, because equal text under one secret always
    // encrypts to the same result.
    EXPECT_EQ(*stored(), read(filePath()));
    EXPECT_TRUE(file->FileWriteDone());
}

TEST_F(SaveFileTest, KeysFromTheDefaultsAreCopiedWhenRead) {
    auto file = open(json{{"A", 1}});
    (*file)["B"] = 2;
    SaveFile empty("KiboSaves", "empty", true, true, std::nullopt, false);
    EXPECT_EQ(empty.ToString(), "empty - {}");
    // C is in neither the document nor the defaults: reading it gives null and does not make it a
    // flag.
    EXPECT_TRUE((*file)["C"].is_null());
    EXPECT_FALSE(file->HasFlag("C"));
    file->Flush();
    auto reopened = open(json{{"A", 1}, {"D", 4}});
    EXPECT_FALSE(reopened->IsNewSaveFile());
    // D is only in the new defaults. It becomes a flag when the next line reads it, so the order
    // of these checks matters.
    EXPECT_FALSE(reopened->HasFlag("D"));
    EXPECT_EQ((*reopened)["D"].get<int>(), 4);
    EXPECT_TRUE(reopened->HasFlag("D"));
    EXPECT_EQ(reopened->Flags(), (std::vector<std::string>{"A", "B", "D"}));
    EXPECT_EQ(reopened->ToString(), R"(settings - {"A":1,"B":2,"D":4})");
}

TEST_F(SaveFileTest, ACopyOnlyInThePreferenceStoreIsReadAndTheFileRecreated) {
    storeInPreferences(encrypt(good));
    auto file = open();
    EXPECT_FALSE(file->IsNewSaveFile());
    EXPECT_EQ((*file)["VERSION"].get<int>(), 10);
    EXPECT_TRUE(lines(kibo::LogType::Warning).empty());
    // The file is compared only after this flush, which writes the document read from the store to
    // both copies.
    file->Flush();
    EXPECT_EQ(json::parse(decrypt(read(filePath()))), json::parse(good));
}

// Whatever the file layer holds, the good copy of the preference store is read.
TEST_F(SaveFileTest, ADamagedFileCopyFallsBackToThePreferenceStore) {
    std::string valid = encrypt(good);
    struct Case {
        const char* name;
        std::string content;
        bool readFromFile;
    };
    // Only the last case is readable from the file. Its version is 9 where the store has 10, so
    // the value shows which copy was used. Valid JSON is not enough: an array is refused like a
    // damaged copy.
    const Case cases[] = {
        {"truncated", valid.substr(0, valid.size() / 2), false},
        {"empty", "", false},
        {"random bytes", std::string("\x01\xff\x7f\x00garbage\xc3", 12), false},
        {"foreign key", encrypt(good, "Other123"), false},
        {"not Base64", "{\"VERSION\":10}", false},
        {"JSON that is no object", encrypt("[1,2,3]"), false},
        {"encrypted twice", encrypt(encrypt(R"({"VERSION":9})")), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kibo::test::writeFile(filePath(), c.content);
        storeInPreferences(valid);
        // Counted just before opening, so a warning from an earlier case cannot satisfy this one.
        std::size_t before = kibo::Console::lineCount();
        auto file = open();
        EXPECT_FALSE(file->IsNewSaveFile());
        EXPECT_EQ((*file)["VERSION"].get<int>(), c.readFromFile ? 9 : 10);
        bool warned = false;
        for (const auto& line : kibo::Console::history(before))
            warned |= line.text == "Failed to read SaveFile settings using AndroidSaveFileIO.";
        EXPECT_EQ(warned, !c.readFromFile);
    }
}

TEST_F(SaveFileTest, WhenNoCopyIsReadableTheDefaultsAreWrittenBack) {
    kibo::test::writeFile(filePath(), "damaged");
    // This copy is intact but encrypted with another secret, so the second layer fails as well and
    // logs its own warning.
    storeInPreferences(encrypt(good, "Other123"));
    auto file = open(json{{"VERSION", 10}});
    EXPECT_TRUE(file->IsNewSaveFile());
    EXPECT_EQ(count("Failed to read SaveFile settings using AndroidSaveFileIO."), 1);
    EXPECT_EQ(count("Failed to read SaveFile settings using FallbackSaveFileIO."), 1);
    EXPECT_EQ(count("Failed to read SaveFile settings using any available method. Will create new file!"), 1);
    EXPECT_EQ(json::parse(decrypt(read(filePath()))), json({{"VERSION", 10}}));
    EXPECT_EQ(json::parse(decrypt(*stored())), json({{"VERSION", 10}}));
}

TEST_F(SaveFileTest, APreferenceStoreThatCannotBeOpenedLeavesTheFileLayerWorking) {
    // The store's file is filled with plain text, so it cannot be opened as a store.
    kibo::test::writeFile(data.path() / kibo::PreferenceStore::FILE_NAME, std::string(4096, 'x'));
    kibo::test::writeFile(filePath(), encrypt(good));
    auto file = open();
    EXPECT_FALSE(file->IsNewSaveFile());
    (*file)["SFX_VOLUME"] = 0.25;
    file->Flush();
    // One failure is logged, that of the store; the file copy is still written, as the last check
    // shows.
    EXPECT_EQ(count("Failed to write data: " + file->ToString()), 1);
    bool reported = false;
    for (const auto& line : lines(kibo::LogType::Error)) reported |= line.find("could not be opened") != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_EQ(json::parse(decrypt(read(filePath())))["SFX_VOLUME"], 0.25);
}

TEST_F(SaveFileTest, AFullDiskKeepsTheStoredCopy) {
    auto file = open(json{{"VERSION", 10}});
    std::string before = read(filePath());
    (*file)["BIG"] = std::string(20000, 'z');
    {
        // The 20000 characters exceed the limit of 1024 bytes in both copies, hence two failures
        // in the log.
        FileSizeLimit full(1024);
        file->Flush();
    }
    EXPECT_EQ(count("Failed to write data: " + file->ToString()), 2);
    // The flag says that the write has finished, not that it succeeded.
    EXPECT_TRUE(file->FileWriteDone());
    EXPECT_EQ(read(filePath()), before);
    // A fresh instance reads the file on disk, where the shared one might still hold the value
    // that could not be saved.
    kibo::PreferenceStore onDisk(data.path() / kibo::PreferenceStore::FILE_NAME);
    EXPECT_EQ(json::parse(decrypt(*onDisk.getString("settings"))), json({{"VERSION", 10}}));
    std::size_t leftovers = 0;
    for (const auto& entry : fs::directory_iterator(data.path()))
        leftovers += entry.path().extension() == ".part";
    EXPECT_EQ(leftovers, 0u);
}

TEST_F(SaveFileTest, EveryLayerReadsACopyEncryptedTwice) {
    // A layer that finds no JSON after one decryption has to decrypt again, so the caller gets the
    // plain document.
    std::string twice = encrypt(encrypt(good));
    KiboUtils::Data::IO::AndroidSaveFileIO file;
    KiboUtils::Data::IO::FallbackSaveFileIO preferences;
    KiboUtils::Data::IO::StandaloneSaveFileIO documentsLayer;
    kibo::test::writeFile(filePath(), twice);
    storeInPreferences(twice);
    // This layer uses a subfolder named after the first argument, while the file layer puts
    // settings.sav directly in the data folder.
    kibo::test::writeFile(documents.path() / "KiboSaves" / "settings.sav", twice);
    for (KiboUtils::Data::IO::Common::ISaveFileIO* layer :
         std::initializer_list<KiboUtils::Data::IO::Common::ISaveFileIO*>{&file, &preferences, &documentsLayer})
        EXPECT_EQ(layer->ReadFile("KiboSaves", "settings", true), good) << layer->Name();
    // Even the second decryption gives no JSON here, so reading fails instead of returning the
    // text.
    kibo::test::writeFile(documents.path() / "KiboSaves" / "settings.sav", encrypt(encrypt("not json")));
    try {
        documentsLayer.ReadFile("KiboSaves", "settings", true);
        FAIL();
    } catch (const kibo::FormatError& e) {
        EXPECT_STREQ(e.what(), "Cpuld not parse data");
    }
    EXPECT_THROW(preferences.ReadFile("KiboSaves", "missing", true), kibo::IOError);
}

TEST_F(SaveFileTest, TheDocumentsLayerWritesOnAWorker) {
    KiboUtils::Data::IO::StandaloneSaveFileIO layer;
    // Atomic because the callback may run on the worker thread.
    std::atomic<int> results{0};
    // Success adds 1 and failure 100, so a total of 1 means exactly one call and a good one; two
    // calls would give at least 2.
    layer.AddFileWriteCompelte([&](bool success) { results += success ? 1 : 100; });
    layer.WriteFile("KiboSaves", "scores", good, true);
    // The file may be incomplete until this returns, so the checks come after it.
    layer.WaitForWrite();
    EXPECT_EQ(results.load(), 1);
    EXPECT_EQ(decrypt(read(documents.path() / "KiboSaves" / "scores.sav")), good);
}

}  // namespace
}  // namespace datatest
