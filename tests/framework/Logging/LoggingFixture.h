/*
 * Gives logging tests two ways to see what happened: an in-memory list of the messages a logger
 * was handed, and the console lines and log file the run produced. RecordingLogger turns each
 * logging call into a Received entry under a mutex, so calls may come from several threads.
 * LoggingTest resets the global KIBOLogger around each test, and its console helpers count from a
 * line number taken at set-up, so output of earlier tests stays out.
 */
#pragma once
// A fresh hub per test, its files in a temporary data folder, and a logger that records what it gets.

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Common/Logging/KIBOLogger.h"
#include "framework/Common/Logging/UnfilteredLogger.h"
#include "tests/support/TestEngine.h"

namespace logtest {

using namespace KiboUtils::Common::Logging;

struct Received {
    std::string severity;
    Tags tags;
    std::string text;
    bool isCapture = false;
    std::thread::id thread;
};

class RecordingLogger : public UnfilteredLogger {
public:
    KIBO_LOGGER_CONVENIENCES
    void LogError(const Tags& t, const LogMessage& m) override { add("Error", t, m.ToString()); }
    void LogError(const Tags& t, const LogMessage& m, LogContext) override { add("Error", t, m.ToString()); }
    // A null exception is recorded as the text "null", so a test can tell it from no call at all.
    void LogException(const Tags& t, const LoggedExceptionPtr& e) override { add("Exception", t, e ? e->Message() : "null"); }
    void LogException(const Tags& t, const LoggedExceptionPtr& e, LogContext) override { LogException(t, e); }
    void LogWarning(const Tags& t, const LogMessage& m) override { add("Warning", t, m.ToString()); }
    void LogWarning(const Tags& t, const LogMessage& m, LogContext) override { add("Warning", t, m.ToString()); }
    void Log(const Tags& t, const LogMessage& m) override { add("Log", t, m.ToString()); }
    void Log(const Tags& t, const LogMessage& m, LogContext) override { add("Log", t, m.ToString()); }
    // Accepts all messages and notes the capture flag for the add() that follows on the same
    // thread. The logging methods get no such flag, so isCapture is right only when CanHandle ran
    // first for that message.
    bool CanHandle(const Tags&, bool isCapture) override {
        lastCapture_ = isCapture;
        return true;
    }

    // Returns a copy made under the lock, so callers such as countText can loop over it while
    // other threads go on logging.
    std::vector<Received> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    int countText(const std::string& text) {
        int n = 0;
        for (const auto& r : received())
            if (r.text == text) ++n;
        return n;
    }

private:
    void add(const char* severity, const Tags& tags, std::string text) {
        std::lock_guard lock(mutex_);
        received_.push_back({severity, tags, std::move(text), lastCapture_, std::this_thread::get_id()});
    }
    // One value per thread, shared by all RecordingLogger objects, so a CanHandle call on one
    // thread can't change what another thread is about to record.
    static inline thread_local bool lastCapture_ = false;
    std::mutex mutex_;
    std::vector<Received> received_;
};

class LoggingTest : public ::testing::Test {
protected:
    void SetUp() override {
        kibo::Console::setEcho(std::getenv("KIBO_TEST_ECHO") != nullptr);
        KIBOLogger::Reset();
        kibo::Platform::get().setDataFolder(dir.path());
        // Taken after Reset and before Init: lines written by the clean-up are left out, lines
        // written by Init are counted.
        firstLine = kibo::Console::lineCount();
        KIBOLogger::Init();
    }
    void TearDown() override { KIBOLogger::Reset(); }

    // Console lines written since the test began, of one kind.
    std::vector<std::string> console(kibo::LogType type) const {
        std::vector<std::string> out;
        for (const auto& line : kibo::Console::history(firstLine))
            if (line.type == type) out.push_back(line.text);
        return out;
    }
    int consoleCount(const std::string& text) const {
        int n = 0;
        for (const auto& line : kibo::Console::history(firstLine))
            if (line.text == text) ++n;
        return n;
    }

    // Binary mode keeps line endings as they are on disk. A file that can't be opened gives an
    // empty string, not an error.
    static std::string readAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string generalLog() { return readAll(KIBOLogger::Instance().FileLogger().GetDefaultFileWriter().FullFilePath()); }

    kibo::test::TempDir dir;
    std::size_t firstLine = 0;
};

}  // namespace logtest
