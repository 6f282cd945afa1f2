/*
 * Checks that preferences live in memory until save() writes them to the file, and that a file
 * which can't be used raises an IOError. Each store is opened on a path in a temporary directory,
 * so reopening the path shows what really reached the disk.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/TestEngine.h"

namespace {

using kibo::PreferenceStore;

TEST(PreferenceStoreTest, ValuesReachTheDiskOnlyWhenSaved) {
    kibo::test::TempDir dir;
    auto file = dir.path() / "prefs.sqlite";
    // Used as both key and value: quotes and SQL must be stored as plain text.
    const std::string tricky = "it's \"quoted\"; DROP TABLE preferences; --";
    {
        PreferenceStore store(file);
        store.setString("kept", "1");
        store.setString(tricky, tricky);
        store.save();
        store.setString("unsaved", "2");
        // Hides the key from this store only. The block ends without a save, so the file still has
        // it.
        store.deleteKey("kept");
        EXPECT_TRUE(store.hasKey("unsaved"));
        EXPECT_FALSE(store.hasKey("kept"));
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.getString("kept"), "1");
    EXPECT_EQ(reopened.getString(tricky), tricky);
    EXPECT_FALSE(reopened.hasKey("unsaved"));
    reopened.deleteKey("kept");
    reopened.save();
    EXPECT_FALSE(PreferenceStore(file).hasKey("kept"));
}

TEST(PreferenceStoreTest, AFileThatIsNoStoreIsAClearError) {
    kibo::test::TempDir dir;
    // Filled with junk, because SQLite takes an empty file for a new database.
    kibo::test::writeFile(dir.path() / "prefs.sqlite", std::string(3000, '#'));
    try {
        PreferenceStore store(dir.path() / "prefs.sqlite");
        FAIL();
    } catch (const kibo::IOError& e) {
        EXPECT_NE(std::string(e.what()).find("could not be opened"), std::string::npos) << e.what();
    }
    // A path below a regular file can't exist.
    EXPECT_THROW(PreferenceStore(dir.path() / "prefs.sqlite" / "below"), kibo::IOError);
}

}  // namespace
