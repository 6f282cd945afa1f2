/*
 * Checks the start-up sequence of a headless run with an empty data directory: loading screen,
 * logo video, then the main interface. Each test runs the binary for a set number of seconds and
 * examines its output and the scene recorded in its crash metadata. A long run must reach the
 * interface, while a short one must end during the logo.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/DriverClient.h"
#include "tests/support/TestEngine.h"

namespace {

struct StartUpRun {
    int status = -1;
    std::string log;
    std::string loadedScene;
    std::filesystem::path data;
};

StartUpRun startUp(const kibo::test::TempDir& dir, const std::string& seconds) {
    StartUpRun run;
    run.data = dir.path() / "fresh";
    kibo::test::Finished f =
        kibo::test::runKibo({"--headless", "--data-dir", run.data.string(), "--max-seconds", seconds}, dir.path());
    run.status = f.status;
    // Standard error is appended after standard output, so positions in this text show time order
    // only between lines of the same stream.
    run.log = f.out + f.err;
    std::ifstream metadata(run.data / "crash_metadata.json");
    // A missing or malformed file does not throw; the scene name then stays empty and the test's
    // comparison fails.
    nlohmann::json j = nlohmann::json::parse(metadata, nullptr, false);
    if (j.is_object() && j.contains("LOADED_SCENE")) run.loadedScene = j["LOADED_SCENE"].get<std::string>();
    return run;
}

TEST(LogoVideoEndToEnd, FreshStartPlaysTheLogoThroughTheLoadingScreenThenOpensTheInterface) {
    kibo::test::TempDir dir;
    StartUpRun run = startUp(dir, "20");
    ASSERT_EQ(run.status, 0) << run.log;
    std::size_t at = 0;
    for (const char* line : {"Loading:VideoPlayer", "Video ready: logo.mp4 (3.00 s)", "Video first frame: logo.mp4",
                             "Video finished: logo.mp4 at 3.00 s", "Loading:Interface"}) {
        // Each search starts where the previous line was found. A line that occurs only earlier is
        // therefore missed, which makes this a check of order as well as presence.
        std::size_t found = run.log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << run.log;
        at = found;
    }
    EXPECT_EQ(run.loadedScene, "Interface");
    EXPECT_EQ(run.log.find("Error playing video"), std::string::npos) << run.log;
    for (const auto& entry : std::filesystem::directory_iterator(run.data))
        EXPECT_NE(entry.path().filename().string().rfind("kibo_tmp", 0), 0u) << "the logo's temporary copy is removed";
}

TEST(LogoVideoEndToEnd, TheInterfaceWaitsForTheWholeLogo) {
    // Three seconds of running cover the loading screen but not the three seconds of the logo.
    kibo::test::TempDir dir;
    StartUpRun run = startUp(dir, "3");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("Video first frame: logo.mp4"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("Video finished: logo.mp4"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("Loading:Interface"), std::string::npos) << run.log;
    // The metadata must still name the video scene, confirming from a second source that the
    // interface was not loaded.
    EXPECT_EQ(run.loadedScene, "VideoPlayer");
}

}  // namespace
