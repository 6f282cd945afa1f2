#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/support/TestEngine.h"

namespace {

struct RunResult {
    int status = -1;
    std::string output;
};

// Runs the real binary with `args`, its console (both streams) captured.
RunResult runKibo(const std::string& args) {
    RunResult r;
    std::string command = std::string(KIBO_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) r.output.append(buffer.data(), n);
    int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(StartUpEndToEnd, FreshDataFolderReachesTheLogoVideoInOrder) {
    kibo::test::TempDir dir;
    RunResult r = runKibo("--headless --data-dir " + (dir.path() / "fresh").string() + " --max-seconds 10");
    EXPECT_EQ(r.status, 0) << r.output;
    std::size_t version = r.output.find("VERSION:1.0.0");
    std::size_t client = r.output.find("Client has right version.");
    std::size_t loading = r.output.find("Loading:VideoPlayer");
    ASSERT_NE(version, std::string::npos) << r.output;
    ASSERT_NE(client, std::string::npos) << r.output;
    ASSERT_NE(loading, std::string::npos) << r.output;
    EXPECT_LT(version, client);
    EXPECT_LT(client, loading);
}

TEST(StartUpEndToEnd, BadOptionsPrintTheUsageAndExitWithTwo) {
    for (const char* args : {"--no-such-option", "--max-frames ten", "--seed", "--max-seconds -1"}) {
        RunResult r = runKibo(std::string("--headless ") + args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("--headless"), std::string::npos) << args;
    }
}

TEST(StartUpEndToEnd, MissingStartSceneIsAClearErrorWithStatusOne) {
    kibo::test::TempDir dir;
    RunResult r = runKibo("--headless --data-dir " + dir.path().string() + " --scene NoSuchScene --max-frames 5");
    EXPECT_NE(r.output.find("NoSuchScene"), std::string::npos) << r.output;
    EXPECT_EQ(r.status, 1);
}

}  // namespace
