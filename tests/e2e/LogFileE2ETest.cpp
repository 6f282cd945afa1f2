/*
 * Runs the binary headless for a few seconds and inspects the general log files it leaves in its
 * data directory. One test checks the file name and the layout of a record, including its call
 * stack. The other fills the directory with ten older logs and checks that the new run pushes out
 * just the oldest.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// The single quotes let paths contain spaces, but a path with a single quote in it would break the
// command. The shell's wait status is decoded, giving -1 if it did not exit normally.
int runHeadless(const fs::path& dataDir) {
    std::string command = std::string("'") + KIBO_BINARY + "' --headless --data-dir '" + dataDir.string() +
                          "' --max-seconds 5 >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<fs::path> generalLogs(const fs::path& folder) {
    std::vector<fs::path> logs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (name.rfind("GENERAL_", 0) == 0 && entry.path().extension() == ".log") logs.push_back(entry.path());
    }
    return logs;
}

TEST(LogFileE2ETest, AHeadlessRunWritesTheGeneralLogWithTheStartUpConsole) {
    kibo::test::TempDir data;
    ASSERT_EQ(runHeadless(data.path()), 0);
    auto logs = generalLogs(data.path());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_TRUE(std::regex_match(logs[0].filename().string(),
                                 std::regex(R"(GENERAL_\d\d-\d\d-\d{4}-\d\d-\d\d-\d\d(_\d+)?\.log)")))
        << logs[0];
    std::ifstream in(logs[0]);
    std::stringstream text;
    text << in.rdbuf();
    std::string log = text.str();
    // A record: time, text, the call stack, a blank line.
    std::regex record(R"(\[\d\d-\d\d-\d\d\]VERSION:1\.0\.0\n(at [^\n]+\n)+\n)");
    EXPECT_TRUE(std::regex_search(log, record)) << log.substr(0, 2000);
    EXPECT_NE(log.find("at KiboUtils::Interface::ProductConfig::onCreate()"), std::string::npos);
    // The stack must begin with the code that logged, without frames of the logging code itself.
    EXPECT_EQ(log.find("at KiboUtils::Common::Logging"), std::string::npos);
}

TEST(LogFileE2ETest, TenEarlierLogFilesLeaveTen) {
    kibo::test::TempDir data;
    auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < 10; ++i) {
        fs::path file = data.path() / ("GENERAL_01-01-2020-00-00-0" + std::to_string(i) + ".log");
        kibo::test::writeFile(file, "old\n");
        // File 0 becomes ten hours old and file 9 one hour old, so write times and the times in
        // the names give the same order.
        fs::last_write_time(file, now - std::chrono::hours(10 - i));
    }
    ASSERT_EQ(runHeadless(data.path()), 0);
    // Ten old files and the new one make eleven, so one has to go: number 0 is removed and number
    // 1 stays.
    EXPECT_EQ(generalLogs(data.path()).size(), 10u);
    EXPECT_FALSE(fs::exists(data.path() / "GENERAL_01-01-2020-00-00-00.log"));
    EXPECT_TRUE(fs::exists(data.path() / "GENERAL_01-01-2020-00-00-01.log"));
}

}  // namespace
