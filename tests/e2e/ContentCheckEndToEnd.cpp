/*
 * Runs the real binary's content check as a child process and judges it by exit status and printed
 * text. The product's own content must pass. A temporary copy with a single asset deleted must
 * then fail with status 1, and the message must name the scene, object, component and field that
 * still refer to that asset. The deletions happen only in copies, so the source tree stays as it
 * was.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/DriverClient.h"
#include "tests/support/TestEngine.h"

namespace {

// The temporary directory receives the child's output files and goes away on return, after their
// text has been joined. Callers can therefore search for a message without knowing which stream
// carried it.
std::pair<int, std::string> runChecker(const std::filesystem::path& content) {
    kibo::test::TempDir work;
    kibo::test::Finished f = kibo::test::runKibo({"--check-content", "--content", content.string()}, work.path());
    return {f.status, f.out + f.err};
}

TEST(ContentCheckEndToEnd, PassesOnTheProductAndNamesAMissingVideoInACopy) {
    std::filesystem::path product = std::filesystem::path(KIBO_SOURCE_DIR) / "content";
    auto [status, out] = runChecker(product);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("0 problems"), std::string::npos) << out;

    kibo::test::TempDir dir;
    std::filesystem::copy(product, dir.path() / "content", std::filesystem::copy_options::recursive);
    std::filesystem::remove(dir.path() / "content" / "raw" / "cap2part1.mp4");
    auto [badStatus, badOut] = runChecker(dir.path() / "content");
    EXPECT_EQ(badStatus, 1) << badOut;
    EXPECT_NE(badOut.find("scenes/Start.json: object \"CONFIG\": component ProductConfig: field \"chapters\": chapter 2: "
                          "video \"cap2part1.mp4\" is not in the raw asset folder"),
              std::string::npos)
        << badOut;
}

}  // namespace

namespace {

TEST(ContentCheckEndToEnd, NamesAVoiceClipTheCountingPuzzleWouldNotFind) {
    kibo::test::TempDir dir;
    std::filesystem::copy(std::filesystem::path(KIBO_SOURCE_DIR) / "content", dir.path() / "content",
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(dir.path() / "content" / "resources" / "Cap1Game1" / "voice" / "3_floare.ogg");
    auto [status, out] = runChecker(dir.path() / "content");
    EXPECT_EQ(status, 1) << out;
    for (const char* level : {"EasyLevel1", "EasyLevel2"})
        EXPECT_NE(out.find(std::string("scenes/cap1game1.json: object \"") + level +
                           "\": component BooringPuzzleLevel: field \"allS\": the voice clip \"3_floare\" that a question "
                           "asks for is not among the level's clips"),
                  std::string::npos)
            << out;
    // The search text starts at the closing quote of the object name, so it matches whatever scene
    // path comes before it. HardLevel1 must not be blamed for the clip that both easy levels miss.
    EXPECT_EQ(out.find("HardLevel1\": component BooringPuzzleLevel: field \"allS\": the voice"), std::string::npos) << out;
}

}  // namespace
