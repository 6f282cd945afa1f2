/*
 * Tests the logging hub: which loggers it holds, what it passes to them, and how lines written
 * straight to the console are captured and handed on. Most tests register a recorder, send
 * messages through the hub or the console, and compare what the recorder received with what the
 * console shows. The main rule is that a message appears once: the console logger's own output is
 * not captured again, and captured lines are not sent back to the console. Further tests cover
 * threads, tag filtering, registration mistakes and a logger that throws.
 */
#include <thread>

#include "engine/core/Errors.h"
#include "framework/Common/Logging/CaptureGuard.h"
#include "framework/Common/Logging/FilteredLogger.h"
#include "tests/framework/Logging/LoggingFixture.h"

namespace logtest {
namespace {

// Stands for a logger that fails while a message is being delivered; only the plain Log call is
// made to throw.
class ThrowingLogger : public RecordingLogger {
public:
    KIBO_LOGGER_CONVENIENCES
    void Log(const Tags&, const LogMessage&) override { throw std::runtime_error("logger failed"); }
};

// The bodies are empty because the tests ask only CanHandle, which the base class answers from the
// tags it was built with.
class SaveFileLogger : public FilteredLogger {
public:
    using FilteredLogger::FilteredLogger;
    KIBO_LOGGER_CONVENIENCES
    void LogError(const Tags&, const LogMessage&) override {}
    void LogError(const Tags&, const LogMessage&, LogContext) override {}
    void LogException(const Tags&, const LoggedExceptionPtr&) override {}
    void LogException(const Tags&, const LoggedExceptionPtr&, LogContext) override {}
    void LogWarning(const Tags&, const LogMessage&) override {}
    void LogWarning(const Tags&, const LogMessage&, LogContext) override {}
    void Log(const Tags&, const LogMessage&) override {}
    void Log(const Tags&, const LogMessage&, LogContext) override {}
};

TEST_F(LoggingTest, InitRegistersConsoleThenFileLoggerAndOpensTheGeneralFile) {
    KIBOLogger::Init();
    // Calling Init again must not register the loggers twice, so the count below is still two.
    KIBOLogger::Init();
    auto loggers = KIBOLogger::Instance().Loggers();
    ASSERT_EQ(loggers->size(), 2u);
    EXPECT_NE(dynamic_cast<DefaultLogger*>((*loggers)[0].get()), nullptr);
    EXPECT_EQ((*loggers)[1].get(), &KIBOLogger::Instance().FileLogger());
    auto path = KIBOLogger::Instance().FileLogger().GetDefaultFileWriter().FullFilePath();
    EXPECT_EQ(path.parent_path(), dir.path());
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(LoggingTest, HubMessagesReachTheConsoleOnceWithTheirTags) {
    auto recorder = std::make_shared<RecordingLogger>();
    KIBOLogger::RegisterLogger(recorder);
    KIBOLogger::Log("plain");
    KIBOLogger::LogWarning("x", Tags{"A", "B"});
    // A null message is written as the text "null" behind its tag.
    KIBOLogger::LogError(nullptr, "A");

    EXPECT_EQ(console(kibo::LogType::Log), std::vector<std::string>{"plain"});
    EXPECT_EQ(console(kibo::LogType::Warning), std::vector<std::string>{"[A][B] x"});
    EXPECT_EQ(console(kibo::LogType::Error), std::vector<std::string>{"[A] null"});
    // The console lines of the console logger are not captured again.
    auto got = recorder->received();
    // Three messages give three entries. If the console logger's lines came back through the
    // capture, there would be more, marked as captures.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_FALSE(got[0].isCapture);
    EXPECT_EQ(recorder->countText("plain"), 1);
}

TEST_F(LoggingTest, ConsoleLinesAreCapturedWithTheTagOfTheirKind) {
    auto recorder = std::make_shared<RecordingLogger>();
    KIBOLogger::RegisterLogger(recorder);
    struct Case {
        kibo::LogType type;
        const char* severity;
        Tags tags;
    };
    // Assert and Exception lines arrive as errors and can be told apart only by their tag; plain
    // Log lines get no tag.
    const Case cases[] = {{kibo::LogType::Error, "Error", {"ERROR"}},
                          {kibo::LogType::Assert, "Error", {"ASSERT"}},
                          {kibo::LogType::Warning, "Warning", {"WARNING"}},
                          {kibo::LogType::Log, "Log", {}},
                          {kibo::LogType::Exception, "Error", {"EXCEPTION"}}};
    for (const Case& c : cases) {
        // The kind is part of the text, so the count below finds the line of this round only.
        std::string text = std::string("line of kind ") + kibo::logTypeName(c.type);
        kibo::Console::write(c.type, text, "stack that is dropped");
        auto got = recorder->received();
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.back().text, text);
        EXPECT_EQ(got.back().severity, c.severity) << text;
        EXPECT_EQ(got.back().tags, c.tags) << text;
        EXPECT_TRUE(got.back().isCapture);
        // Written to the console once: the console logger does not take captured lines.
        EXPECT_EQ(consoleCount(text), 1);
    }
    // The cast makes a value that is none of the console's kinds, which must be refused with an
    // error.
    EXPECT_THROW(kibo::Console::write(static_cast<kibo::LogType>(9), "odd"), kibo::ArgumentOutOfRangeError);
}

TEST_F(LoggingTest, ALineWrittenOnAWorkerIsCapturedOnThatWorker) {
    auto recorder = std::make_shared<RecordingLogger>();
    KIBOLogger::RegisterLogger(recorder);
    std::thread::id worker;
    std::thread thread([&] {
        // The id is written on the worker and read only after join, so the two threads do not race
        // for it.
        worker = std::this_thread::get_id();
        kibo::Console::warning("from the worker");
    });
    thread.join();
    auto got = recorder->received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].thread, worker);
}

TEST_F(LoggingTest, TheGuardOfOneThreadHidesNothingOnAnother) {
    auto recorder = std::make_shared<RecordingLogger>();
    KIBOLogger::RegisterLogger(recorder);
    CaptureGuard::SetIgnoreCapture(true);
    // The flag is set on the main thread only, so this line is still captured, while the next one,
    // from the main thread, is not.
    std::thread([] { kibo::Console::error("genuine"); }).join();
    kibo::Console::error("hidden");
    // Cleared again because the flag would otherwise stay set on this thread and suppress later
    // captures.
    CaptureGuard::SetIgnoreCapture(false);
    EXPECT_EQ(recorder->countText("genuine"), 1);
    EXPECT_EQ(recorder->countText("hidden"), 0);
}

TEST_F(LoggingTest, FilteredLoggerTakesOnlyMessagesWithOneOfItsTags) {
    SaveFileLogger logger(Tags{"SAVE_FILE"});
    EXPECT_TRUE(logger.CanHandle({"X", "SAVE_FILE"}, false));
    // Tags are compared with regard to case here, so the lower-case form does not match.
    EXPECT_FALSE(logger.CanHandle({"save_file"}, false));
    EXPECT_FALSE(logger.CanHandle({}, false));
    // Having no tags is no match either, whether the message was captured or logged directly.
    EXPECT_FALSE(logger.CanHandle({}, true));

    // An empty tag set is allowed but reported at construction, since such a logger never accepts
    // a message.
    SaveFileLogger none(Tags{});
    EXPECT_EQ(consoleCount("You created a FilteredLogger that can handle no tags!"), 1);
    EXPECT_FALSE(none.CanHandle({"SAVE_FILE"}, false));
}

TEST_F(LoggingTest, LogExceptionKeepsTheTagsInTheExceptionData) {
    auto error = std::make_shared<LoggedException>("IOError", "disk gone");
    KIBOLogger::LogException(error, "T");
    ASSERT_EQ(error->Data().count("Tags"), 1u);
    // The tags are stored in the exception object itself, so whoever holds it can still read them
    // after logging.
    EXPECT_EQ(error->Data().at("Tags"), Tags{"T"});
    auto exceptions = console(kibo::LogType::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].rfind("IOError: disk gone", 0), 0u);
}

TEST_F(LoggingTest, RemovingTheConsoleLoggerKeepsTheCaptureGoing) {
    auto recorder = std::make_shared<RecordingLogger>();
    KIBOLogger::RegisterLogger(recorder);
    KIBOLogger::RemoveLogger<DefaultLogger>();
    EXPECT_EQ(consoleCount("Removing default logger"), 1);
    // Of the console logger, the file logger and the recorder, the last two remain.
    EXPECT_EQ(KIBOLogger::Instance().Loggers()->size(), 2u);

    KIBOLogger::Log("not on the console");
    // Capture does not depend on the console logger: the line still reaches both the recorder and
    // the general file.
    kibo::Console::log("straight to the console");
    EXPECT_EQ(consoleCount("not on the console"), 0);
    EXPECT_EQ(recorder->countText("not on the console"), 1);
    EXPECT_EQ(recorder->countText("straight to the console"), 1);
    EXPECT_NE(generalLog().find("]straight to the console\n"), std::string::npos);
}

TEST_F(LoggingTest, RegistrationMistakesAreReported) {
    auto recorder = std::make_shared<RecordingLogger>();
    KIBOLogger::RegisterLogger(recorder);
    KIBOLogger::RegisterLogger(recorder);
    EXPECT_EQ(consoleCount("Logger already registered"), 1);
    // The console logger, the file logger and one recorder; the duplicate was reported and not
    // added.
    EXPECT_EQ(KIBOLogger::Instance().Loggers()->size(), 3u);

    KIBOLogger::RemoveLogger(recorder);
    KIBOLogger::RemoveLogger(recorder);
    EXPECT_EQ(consoleCount("Logger not registered"), 1);
    // Caught by hand because the test also checks which parameter the error names.
    try {
        KIBOLogger::RemoveLogger(nullptr);
        FAIL() << "no error for a null logger";
    } catch (const kibo::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "logger");
    }
}

TEST_F(LoggingTest, AThrowingLoggerEndsTheWalkAndReachesTheCaller) {
    auto thrower = std::make_shared<ThrowingLogger>();
    auto later = std::make_shared<RecordingLogger>();
    // The order matters: loggers are called as registered, so the one that throws comes before the
    // recorder.
    KIBOLogger::RegisterLogger(thrower);
    KIBOLogger::RegisterLogger(later);
    EXPECT_THROW(KIBOLogger::Log("boom"), std::runtime_error);
    // The exception ends the walk, so loggers further down the list do not get the message.
    EXPECT_EQ(later->countText("boom"), 0);
}

}  // namespace
}  // namespace logtest
