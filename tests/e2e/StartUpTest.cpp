/*
 * Starts the program with different command lines and judges it by exit status and printed text
 * alone. Each test runs in its own temporary folder, so no state carries over between them. The
 * local runKibo wraps the shared helper and joins both output streams into one string for
 * searching.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/DriverClient.h"
#include "tests/support/TestEngine.h"

namespace {

struct RunResult {
    int status = -1;
    std::string output;  // standard output, then standard error
};

RunResult runKibo(const std::vector<std::string>& args, const std::filesystem::path& workDir) {
    kibo::test::Finished f = kibo::test::runKibo(args, workDir);
    // Because standard error is appended after standard output, positions in the joined text give
    // the order in time only for lines of the same stream.
    return {f.status, f.out + f.err};
}

TEST(StartUpEndToEnd, FreshDataFolderReachesTheLogoVideoInOrder) {
    kibo::test::TempDir dir;
    RunResult r = runKibo({"--headless", "--data-dir", (dir.path() / "fresh").string(), "--max-seconds", "10"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.output;
    std::size_t version = r.output.find("VERSION:1.0.0");
    std::size_t client = r.output.find("Client has right version.");
    std::size_t loading = r.output.find("Loading:VideoPlayer");
    // npos is the largest size_t, so a missing last line would pass the order checks below;
    // presence has to be asserted first.
    ASSERT_NE(version, std::string::npos) << r.output;
    ASSERT_NE(client, std::string::npos) << r.output;
    ASSERT_NE(loading, std::string::npos) << r.output;
    EXPECT_LT(version, client);
    EXPECT_LT(client, loading);
}

TEST(StartUpEndToEnd, BadOptionsPrintTheUsageAndExitWithTwo) {
    kibo::test::TempDir dir;
    // An unknown option, a word where a number belongs, a missing value and a negative limit.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--no-such-option"}, {"--max-frames", "ten"}, {"--seed"}, {"--max-seconds", "-1"}}) {
        std::vector<std::string> all{"--headless"};
        all.insert(all.end(), args.begin(), args.end());
        RunResult r = runKibo(all, dir.path());
        EXPECT_EQ(r.status, 2) << args[0] << "\n" << r.output;
        EXPECT_NE(r.output.find("--headless"), std::string::npos) << args[0];
    }
}

TEST(StartUpEndToEnd, MissingStartSceneIsAClearErrorWithStatusOne) {
    kibo::test::TempDir dir;
    RunResult r = runKibo({"--headless", "--data-dir", dir.path().string(), "--scene", "NoSuchScene", "--max-frames", "5"}, dir.path());
    EXPECT_NE(r.output.find("NoSuchScene"), std::string::npos) << r.output;
    // Status 1 keeps a failed start apart from the 2 given for bad options.
    EXPECT_EQ(r.status, 1);
}

}  // namespace
