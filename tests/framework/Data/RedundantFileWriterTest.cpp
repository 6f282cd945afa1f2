/*
 * Checks the writer that tries a write at once and, if it fails, repeats it from frame to frame a
 * limited number of times. A folder at the target path makes the writes fail, and removing it lets
 * the next try succeed. The writer lives on a scene object, so the fixture's engine has to exist
 * first and its frames drive the retries.
 */
#include "framework/Data/RedundantFileWriter.h"
#include "tests/framework/Data/DataFixture.h"

namespace datatest {
namespace {

using KiboUtils::Data::RedundantFileWriter;
namespace fs = std::filesystem;

class RedundantFileWriterTest : public DataTest {
protected:
    kibo::test::TestEngine engine;
    std::string path = (data.path() / "copy.json").string();
    int retries() const {
        int n = 0;
        // Matches the start of the message, because the retry number follows it; the spelling must
        // stay that of the logged text.
        for (const auto& line : lines(kibo::LogType::Warning)) n += line.rfind("Write to: " + path + " failed temporaraly", 0) == 0;
        return n;
    }
    // Creating a file below the path turns the path itself into a folder that is not empty.
    void blockPath() { kibo::test::writeFile(path + "/blocker", "a folder where the file should be"); }
};

TEST_F(RedundantFileWriterTest, AGoodWriteEndsAtOnce) {
    RedundantFileWriter& writer = RedundantFileWriter::getInstance();
    EXPECT_EQ(writer.sceneObject().name(), "REDUNDANT_FILE_WRITER");
    writer.WriteFile(path, R"({"a":1})", true, true, 0);
    EXPECT_EQ(decrypt(read(path)), R"({"a":1})");
    EXPECT_TRUE(writer.PendingWrites().empty());
    EXPECT_EQ(retries(), 0);
}

TEST_F(RedundantFileWriterTest, FailuresRetryOncePerFrameThenGiveUp) {
    blockPath();
    RedundantFileWriter& writer = RedundantFileWriter::getInstance();
    writer.WriteFile(path, "{}", true, false, 0);
    // The first attempt is made inside WriteFile, so one notice is there before any frame has run.
    EXPECT_EQ(retries(), 1);
    for (int frame = 1; frame <= 6; ++frame) {
        engine.frames(1);
        // The total is 2, 3 and 4 after frames 1 to 3 and stays 4 through frame 6, which shows
        // that the retries end.
        EXPECT_EQ(retries(), std::min(frame + 1, 4)) << "frame " << frame;
    }
    EXPECT_EQ(count("Write to: " + path + " failed permenantly!"), 1);
    EXPECT_EQ(count("Write to: " + path + " failed temporaraly, will retry next frame.(retry count: 3)"), 1);
    EXPECT_TRUE(writer.PendingWrites().empty());
}

TEST_F(RedundantFileWriterTest, ANewerWriteCancelsThePendingRetry) {
    blockPath();
    RedundantFileWriter& writer = RedundantFileWriter::getInstance();
    writer.WriteFile(path, R"({"old":1})", true, true, 0);
    ASSERT_EQ(writer.PendingWrites().size(), 1u);
    // With the path free the second write succeeds at once. A retry of the old text left pending
    // would overwrite it in the following frames.
    fs::remove_all(path);
    writer.WriteFile(path, R"({"new":2})", true, true, 0);
    EXPECT_TRUE(writer.PendingWrites().empty());
    engine.frames(3);
    EXPECT_EQ(decrypt(read(path)), R"({"new":2})");
    EXPECT_EQ(retries(), 1);
}

TEST_F(RedundantFileWriterTest, ARetriedEncryptedWriteIsEncryptedOnce) {
    blockPath();
    RedundantFileWriter::getInstance().WriteFile(path, R"({"v":3})", true, true, 0);
    fs::remove_all(path);
    engine.frames(1);
    // One decryption must give the JSON back; had the retry encrypted text that was already
    // encrypted, Base64 would come out here.
    EXPECT_EQ(decrypt(read(path)), R"({"v":3})");
    EXPECT_TRUE(RedundantFileWriter::getInstance().PendingWrites().empty());
}

}  // namespace
}  // namespace datatest
