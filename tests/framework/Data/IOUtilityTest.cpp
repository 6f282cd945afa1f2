/*
 * Checks the file helpers under the data folder: temporary files, free space, extracted assets,
 * atomic replacement and the store that keeps one Base64 file per key. Most tests plant files
 * first, call a helper, and then look at the folder and the recorded log. Failures are provoked
 * with real obstacles, such as a folder in place of a file or a limit on file size.
 */
#include <fstream>
#include <sstream>

#include "engine/core/Errors.h"
#include "framework/Data/IO/AndroidSecondaryStorage.h"
#include "tests/framework/Data/DataFixture.h"

namespace datatest {
namespace {

using KiboUtils::Data::IO::IOUtility;
namespace fs = std::filesystem;

TEST_F(DataTest, TempFilesAreNamedFreedAndCleaned) {
    std::string folder = data.path().string() + "/";
    EXPECT_EQ(IOUtility::GetTempFile("mp4"), folder + "kibo_tmp.mp4");
    EXPECT_EQ(IOUtility::GetTempFile(".mp4"), folder + "kibo_tmp.mp4");
    kibo::test::writeFile(folder + "kibo_tmp.mp4", "old");
    EXPECT_EQ(IOUtility::GetTempFile("mp4"), folder + "kibo_tmp.mp4");
    // Asking for the name also deletes the old file, so the caller gets a path that is free.
    EXPECT_FALSE(fs::exists(folder + "kibo_tmp.mp4"));

    // A folder of that name cannot be deleted as a file.
    kibo::test::writeFile(folder + "kibo_tmp.mp4/inside", "x");
    // The plain name cannot be freed, so a numbered one is returned and the failure is logged.
    EXPECT_EQ(IOUtility::GetTempFile("mp4"), folder + "kibo_tmp0+.mp4");
    EXPECT_EQ(count("Could not delete old temp...."), 1);

    kibo::test::writeFile(folder + "kibo_tmp.wav", "a");
    kibo::test::writeFile(folder + "keep.wav", "b");
    // With false nothing is deleted and the call still reports success. With true the files with
    // the temporary prefix go, which is why keep.wav stays, and the result is false if one could
    // not be removed.
    EXPECT_TRUE(IOUtility::CleanTempFiles(false));
    EXPECT_TRUE(fs::exists(folder + "kibo_tmp.wav"));
    EXPECT_FALSE(IOUtility::CleanTempFiles(true));  // the folder kibo_tmp.mp4 is not removed
    EXPECT_FALSE(fs::exists(folder + "kibo_tmp.wav"));
    EXPECT_TRUE(fs::exists(folder + "keep.wav"));
    fs::remove_all(folder + "kibo_tmp.mp4");
    EXPECT_TRUE(IOUtility::CleanTempFiles(true));
}

TEST_F(DataTest, StreamsAreCopiedToTempFiles) {
    // One full chunk and 17 bytes more make the copy loop run again for a short last part.
    std::string big(IOUtility::COPY_CHUNK + 17, 'v');
    std::istringstream source(big);
    source.seekg(5);
    std::string path = IOUtility::WriteToTempFile(&source, 0, "mp4");
    EXPECT_EQ(read(path), big);  // rewound to the start
    EXPECT_EQ(read(IOUtility::WriteToTempFile(std::vector<std::uint8_t>{1, 2, 3}, "bin")), "\x01\x02\x03");
    EXPECT_THROW(IOUtility::WriteToTempFile(nullptr, 0, "mp4"), kibo::ArgumentNullError);
    std::istringstream tooBig("x");
    // The stream holds a single byte, so it is the stated size of 2^62 bytes that makes the call
    // fail.
    EXPECT_THROW(IOUtility::WriteToTempFile(&tooBig, std::int64_t{1} << 62, "mp4"), kibo::IOError);
}

TEST_F(DataTest, FreeSpaceComesFromTheVolume) {
    EXPECT_GT(IOUtility::GetAvailableSpace(), 0);
    EXPECT_LT(IOUtility::GetAvailableSpace(), std::numeric_limits<std::int64_t>::max());
    // A failed query returns the largest value instead of throwing; the logged error is what tells
    // it from a real figure.
    EXPECT_EQ(IOUtility::GetAvailableSpace((data.path() / "missing").string()), std::numeric_limits<std::int64_t>::max());
    bool reported = false;
    // Only the start of the line is compared, since rfind at position 0 matches nowhere else.
    for (const auto& line : lines(kibo::LogType::Error)) reported |= line.rfind("StatFs failed: ", 0) == 0;
    EXPECT_TRUE(reported);
}

TEST_F(DataTest, RawAssetsAreExtracted) {
    kibo::test::TempDir raw;
    // The raw asset folder belongs to the shared platform and the fixture does not set it, so the
    // test puts the old one back itself.
    fs::path previous = kibo::Platform::get().rawAssetFolder();
    kibo::Platform::get().setRawAssetFolder(raw.path());
    kibo::test::writeFile(raw.path() / "logo.mp4", "video bytes");
    auto result = IOUtility::GetRawFileFromStreamingAsset("logo.mp4").get();
    ASSERT_TRUE(result.Success);
    EXPECT_EQ(read(*result.FileName), "video bytes");
    EXPECT_EQ(count("Extracted logo.mp4 to " + *result.FileName), 1);

    auto missing = IOUtility::GetRawFileFromStreamingAsset("none.mp4").get();
    EXPECT_FALSE(missing.Success);
    EXPECT_FALSE(missing.FileName);
    EXPECT_FALSE(fs::exists(*result.FileName));  // the failure cleaned the temporary files
    kibo::Platform::get().setRawAssetFolder(previous);
}

TEST_F(DataTest, AtomicReplacementKeepsTheOldFileOnFailure) {
    fs::path file = data.path() / "doc.txt";
    IOUtility::ReplaceFileAtomically(file, "first");
    IOUtility::ReplaceFileAtomically(file, "second");
    EXPECT_EQ(read(file), "second");
    {
        // The new text has 16 bytes and the limit is 4, so the write breaks off partway. The old
        // content survives because the text goes to a part file first and takes the real name only
        // when complete. The inner scope lifts the limit before the next writes.
        FileSizeLimit full(4);
        EXPECT_THROW(IOUtility::ReplaceFileAtomically(file, "much longer text"), kibo::IOError);
    }
    EXPECT_EQ(read(file), "second");
    // The name has the pattern of a part file for doc.txt; the next replacement of that document
    // must clear it away, leaving doc.txt alone in the folder.
    kibo::test::writeFile(data.path() / ".doc.txt.AbC123.part", "left by a killed writer");
    IOUtility::ReplaceFileAtomically(file, "third");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data.path())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"doc.txt"});
}

TEST_F(DataTest, SecondaryStorageKeepsBase64FilesPerKey) {
    // The key is trimmed and its inner space becomes an underscore, so "my key" and "my_key" lead
    // to the same file.
    AndroidSecondaryStorage::SetKey(" my key ", "valoare ă");
    EXPECT_EQ(read(data.path() / "my_key"), "dmFsb2FyZSDEgw==");
    EXPECT_EQ(AndroidSecondaryStorage::GetKey("my key", "-"), "valoare ă");
    EXPECT_TRUE(AndroidSecondaryStorage::Exists("my_key"));
    EXPECT_EQ(AndroidSecondaryStorage::GetKey("absent", "fallback"), "fallback");
    EXPECT_EQ(AndroidSecondaryStorage::GetStoragePath(), data.path().string());
    try {
        AndroidSecondaryStorage::SetKey("a/b", "x");
        FAIL();
    } catch (const kibo::FormatError& e) {
        EXPECT_STREQ(e.what(), "The key name 'a/b' contains non-alphanumeric characters. It must only contain A-Z, a-z, 0-9.");
    }
    // Exists checks the key as SetKey does, so dots and slashes cannot lead out of the storage
    // folder.
    EXPECT_THROW(AndroidSecondaryStorage::Exists("../x"), kibo::FormatError);
    // A file that is no Base64 is treated like an absent key, except that an error is logged.
    kibo::test::writeFile(data.path() / "broken", "%%%");
    EXPECT_EQ(AndroidSecondaryStorage::GetKey("broken", "default"), "default");
    bool reported = false;
    for (const auto& line : lines(kibo::LogType::Error))
        reported |= line.rfind("Failed to decode Base64 content from " + (data.path() / "broken").string() + ": ", 0) == 0;
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace datatest
