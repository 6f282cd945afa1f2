/*
 * Exercises the writing of log files: the form of a record, the choice of a file name, the limit
 * on the number of files, the routing of messages by tag, and behaviour on failure. Some tests go
 * through the KIBOLogger hub or the console and read the general log back; others build a writer
 * on a folder and call it directly. Small writer classes defined here vary the folder, tags and
 * policy. Failures are expected to show up as console lines and an unusable writer, not as
 * exceptions, so the tests count those lines.
 */
#include <signal.h>
#include <sys/resource.h>

#include <ctime>
#include <regex>
#include <thread>

#include "framework/Common/Logging/File/FileLogger.h"
#include "tests/framework/Logging/LoggingFixture.h"

namespace logtest {
namespace {

namespace fs = std::filesystem;
using namespace KiboUtils::Common::Logging::File;

// A writer with a folder, a base name and a file-count policy of the test's choosing.
class TestWriter : public LogFileWriter {
public:
    TestWriter(std::string base, fs::path folder, Tags tags = {"NET"}, bool guard = false, bool create = true)
        : LogFileWriter(std::move(base)), folder_(std::move(folder)), tags_(std::move(tags)), guard_(guard) {
        // Called in the body because the folder and tags must be set first. Virtual calls made
        // from here reach the overrides of TestWriter, not those of a class derived from it.
        if (create) CreateFile();
    }
    std::optional<Tags> HandledTags() const override { return tags_; }
    bool GuardFileCount() const override { return guard_; }
    int MaxFileCount() const override { return 10; }
    fs::path FolderPath() const override { return folder_; }

private:
    fs::path folder_;
    Tags tags_;
    bool guard_;
};

class NetWriter : public TestWriter {
public:
    // Takes no arguments, because the plain form of RegisterFileWriter is given only the type and
    // has to build the writer itself.
    NetWriter() : TestWriter("NET", kibo::Platform::get().dataFolder(), {"NET", "HTTP"}) {}
};
class UntaggedWriter : public TestWriter {
public:
    UntaggedWriter() : TestWriter("UNTAGGED", kibo::Platform::get().dataFolder()) {}
    // Having no tag set at all differs from having an empty one; registration refuses such a
    // writer.
    std::optional<Tags> HandledTags() const override { return std::nullopt; }
};

// Formats a time the way the writers do in their file names, so that a test can occupy a name in
// advance.
std::string stamp(std::time_t at) {
    std::tm local{};
    localtime_r(&at, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d-%m-%Y-%H-%M-%S", &local);
    return text;
}

std::vector<std::string> logFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Outside the anonymous namespace, so that the program exports its name for the stack trace.
void logFromANamedCaller() { KIBOLogger::LogError("disk gone", "save_file"); }

namespace {

TEST_F(LoggingTest, ARecordHoldsTimeTagsTextAndTheCallerStack) {
    logFromANamedCaller();
    std::string log = generalLog();
    std::smatch match;
    // The tag was passed as save_file and is expected in capitals. The class [^] also matches line
    // breaks, so the lazy group takes the whole stack up to the first blank line.
    ASSERT_TRUE(std::regex_search(log, match, std::regex(R"(\[(\d\d-\d\d-\d\d)\]\[ERROR\]\[SAVE_FILE\] disk gone\n([^]*?)\n\n)")))
        << log;
    std::string stack = match[2];
    // Searching backwards from position 0 can match only at the start, so this means "begins
    // with". The first frame must be the caller itself.
    EXPECT_EQ(stack.rfind("at logtest::logFromANamedCaller()", 0), 0u) << stack;
    std::istringstream lines(stack);
    for (std::string line; std::getline(lines, line);) {
        // Frames of the logging code must not appear anywhere in the stack.
        EXPECT_EQ(line.rfind("at KiboUtils::Common::Logging", 0), std::string::npos) << line;
        EXPECT_EQ(line.find_first_of(" \t"), line.find(' ')) << "no leading blanks: " << line;
    }
}

TEST_F(LoggingTest, CapturedAndUntaggedMessagesAreWrittenOnceInTheirForm) {
    kibo::Console::warning("careful");
    kibo::Console::error("broken");
    KIBOLogger::Log("no tags here");
    KIBOLogger::LogWarning("w", Tags{"net"});
    std::string log = generalLog();
    auto count = [&](const std::string& needle) {
        int n = 0;
        for (auto at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) ++n;
        return n;
    };
    // The leading bracket closes the time stamp or the tag before it, so an unexpected extra tag
    // would make the search fail.
    EXPECT_EQ(count("][WARNING] careful\n"), 1);
    EXPECT_EQ(count("][ERROR] broken\n"), 1);
    EXPECT_EQ(count("]no tags here\n"), 1);
    EXPECT_EQ(count("][WARNING][NET] w\n"), 1);
    // Searches for the bare text as well, which would also find a second copy written in another
    // form.
    EXPECT_EQ(count("careful"), 1);
}

TEST_F(LoggingTest, ExceptionsAreWrittenWholeAndTagsAddedOnce) {
    FileLogger& files = KIBOLogger::Instance().FileLogger();
    files.LogException(Tags{"NET"}, std::make_shared<LoggedException>("kibo::IOError", "gone", "at somewhere()"));
    // A null exception must leave no trace: the check below finds no "null" in the log.
    files.LogException(Tags{"NET"}, nullptr);
    // ERROR is already among the tags and must not be added again, so the record reads [ERROR][X].
    files.LogError(Tags{"ERROR", "X"}, "already tagged");
    files.LogWarning(Tags{}, "untagged warning");
    std::string log = generalLog();
    EXPECT_NE(log.find("][EXCEPTION][NET] kibo::IOError: gone\nat somewhere()\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("null"), std::string::npos);
    EXPECT_NE(log.find("][ERROR][X] already tagged\n"), std::string::npos);
    EXPECT_NE(log.find("][WARNING] untagged warning\n"), std::string::npos);
}

TEST_F(LoggingTest, TheFileCountGuardKeepsTenFiles) {
    struct Case {
        int existing;
        int deleted;
    };
    // The new file counts towards the limit of ten, so nine old ones may stay: of 12 files 3 are
    // deleted, of 10 one, of 9 none.
    for (Case c : {Case{9, 0}, Case{10, 1}, Case{12, 3}}) {
        kibo::test::TempDir folder;
        auto now = fs::file_time_type::clock::now();
        for (int i = 0; i < c.existing; ++i) {
            fs::path file = folder.path() / ("GENERAL_old" + std::to_string(i) + ".log");
            kibo::test::writeFile(file, "old");
            // File 0 is 100 hours old and each later one an hour younger, so the lowest numbers
            // are the oldest and have to go first.
            fs::last_write_time(file, now - std::chrono::hours(100 - i));
        }
        kibo::test::writeFile(folder.path() / "other.log", "not ours");
        DefaultFileWriter writer(folder.path());
        ASSERT_TRUE(writer.IsUsable());
        for (int i = 0; i < c.existing; ++i)
            EXPECT_EQ(fs::exists(folder.path() / ("GENERAL_old" + std::to_string(i) + ".log")), i >= c.deleted)
                << c.existing << " files, file " << i;
        EXPECT_TRUE(fs::exists(folder.path() / "other.log"));
        // Ten GENERAL files plus other.log, which has a different base name and is neither counted
        // nor deleted.
        EXPECT_EQ(logFiles(folder.path()).size(), 11u);
    }
}

TEST_F(LoggingTest, AStartInTheSameSecondTakesTheNextFreeName) {
    std::time_t now = std::time(nullptr);
    // Two seconds are occupied because the clock may tick over before the writer picks its name;
    // the check below accepts either.
    for (std::time_t t : {now, now + 1}) kibo::test::writeFile(dir.path() / ("NET_" + stamp(t) + ".log"), "");
    TestWriter writer("NET", dir.path());
    ASSERT_TRUE(writer.IsUsable());
    std::string name = writer.FullFilePath().filename().string();
    EXPECT_TRUE(name == "NET_" + stamp(now) + "_1.log" || name == "NET_" + stamp(now + 1) + "_1.log") << name;

    // For each of three seconds this takes the plain name and the suffixes _1 to _10, 33 files in
    // all, so the writer finds no free name and gives up.
    for (std::time_t t : {now, now + 1, now + 2})
        for (int n = 0; n <= 10; ++n)
            kibo::test::writeFile(dir.path() / ("FULL_" + stamp(t) + (n ? "_" + std::to_string(n) : "") + ".log"), "");
    TestWriter crowded("FULL", dir.path());
    EXPECT_FALSE(crowded.IsUsable());
    EXPECT_EQ(consoleCount("Failed to find available file name (FULL)"), 1);
}

TEST_F(LoggingTest, WriterMisuseIsReportedOnTheConsole) {
    TestWriter blank(" ", dir.path());
    EXPECT_FALSE(blank.IsUsable());
    EXPECT_EQ(consoleCount("BaseFileName or FolderPath is null or empty ( )"), 1);

    // The last argument skips CreateFile, so Write is called with no file open.
    TestWriter early("EARLY", dir.path(), {"X"}, false, false);
    early.Write("too soon");
    EXPECT_EQ(consoleCount("CreateFile should be called before Write (EARLY)"), 1);

    fs::path blocker = dir.path() / "blocker";
    kibo::test::writeFile(blocker, "a file where the folder should be");
    // The parent of this folder is an ordinary file, so the folder cannot be created.
    TestWriter nowhere("NOWHERE", blocker / "logs");
    EXPECT_FALSE(nowhere.IsUsable());
    EXPECT_EQ(consoleCount("Error during file creation (NOWHERE)"), 1);
}

TEST_F(LoggingTest, TaggedWritersGetTheirMessagesOnce) {
    FileLogger& files = KIBOLogger::Instance().FileLogger();
    KIBOLogger::RegisterFileWriter<NetWriter>();
    // The second registration of the same writer type is refused with a console line, and only one
    // writer remains for its tags.
    KIBOLogger::RegisterFileWriter<NetWriter>();
    EXPECT_EQ(consoleCount("File writer not registered"), 1);
    EXPECT_FALSE(files.RegisterWriter<DefaultFileWriter>());
    EXPECT_EQ(consoleCount("DefaultFileWriter cannot be registered"), 1);
    EXPECT_FALSE(files.RegisterWriter<UntaggedWriter>());
    EXPECT_EQ(consoleCount("Custom file writers must have non null HandledTags"), 1);

    KIBOLogger::Log("both tags", Tags{"NET", "HTTP"});
    KIBOLogger::Log("general only", "OTHER");
    auto writers = files.WritersFor("HTTP");
    ASSERT_EQ(writers.size(), 1u);
    std::string net = readAll(writers[0]->FullFilePath());
    EXPECT_NE(net.find("][NET][HTTP] both tags\n"), std::string::npos);
    // The first and last occurrence are the same, so a message matching both of the writer's tags
    // was written once.
    EXPECT_EQ(net.find("both tags"), net.rfind("both tags"));
    EXPECT_EQ(net.find("general only"), std::string::npos);
    EXPECT_NE(generalLog().find("][NET][HTTP] both tags\n"), std::string::npos);

    EXPECT_TRUE(KIBOLogger::RemoveFileWriter<NetWriter>());
    EXPECT_TRUE(files.WritersFor("NET").empty());
    EXPECT_FALSE(KIBOLogger::RemoveFileWriter<NetWriter>());
    EXPECT_FALSE(files.RemoveWriter<DefaultFileWriter>());

    std::function<std::shared_ptr<TestWriter>(std::string)> make = [&](std::string base) {
        return std::make_shared<TestWriter>(base, dir.path(), Tags{"FACTORY"});
    };
    // This form passes the given argument to the factory, which builds the writer; here "MADE"
    // becomes the base name.
    KIBOLogger::RegisterFileWriter<TestWriter, std::string>("MADE", make);
    EXPECT_EQ(files.WritersFor("FACTORY").size(), 1u);
    std::function<std::shared_ptr<TestWriter>(const char*)> fromPointer = [&](const char*) {
        return std::make_shared<TestWriter>("NEVER", dir.path());
    };
    // A null argument is refused. The extra parentheses keep the macro from splitting at the comma
    // between the template arguments.
    EXPECT_FALSE((files.RegisterWriter<TestWriter, const char*>(nullptr, fromPointer)));
}

TEST_F(LoggingTest, AFullDiskStopsTheWriterAfterOneWarning) {
    TestWriter writer("DISK", dir.path());
    writer.Write("fits");
    auto size = fs::file_size(writer.FullFilePath());

    struct sigaction ignore{}, previous{};
    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error that the writer can handle.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Leaves room for five more bytes, fewer than the next record needs.
    small.rlim_cur = size + 5;
    setrlimit(RLIMIT_FSIZE, &small);
    writer.Write("does not fit");
    writer.Write("dropped quietly");
    // The limit applies to the whole process, so it is restored before the checks; otherwise other
    // log files could not grow either.
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_FALSE(writer.IsUsable());
    int warnings = 0;
    for (const auto& line : console(kibo::LogType::Warning))
        if (line.rfind("Error during file writing (DISK) - ", 0) == 0) {
            ++warnings;
            // The warning carries the text that could not be written, so the message is not lost
            // altogether.
            EXPECT_NE(line.find(" - does not fit"), std::string::npos) << line;
        }
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(readAll(writer.FullFilePath()).find("dropped quietly"), std::string::npos);
}

TEST_F(LoggingTest, RecordsFromManyThreadsStayWholeAndInOrder) {
    constexpr int kThreads = 4, kRecords = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kRecords; ++i) {
                // Odd records go through the hub with a tag, even ones through the console and its
                // capture, so both paths compete for the same file.
                if (i % 2) KIBOLogger::Log("t" + std::to_string(t) + " r" + std::to_string(i), "LOAD");
                else kibo::Console::log("t" + std::to_string(t) + " r" + std::to_string(i));
            }
        });
    for (auto& thread : threads) thread.join();
    std::string log = generalLog();
    // The tag is optional because only the odd records have one. A record broken up by another
    // thread would not match and would be missing from the total of 800.
    std::regex record(R"(\[\d\d-\d\d-\d\d\](\[LOAD\] )?t(\d) r(\d+)\n)");
    std::vector<int> next(kThreads, 0);
    int total = 0;
    for (std::sregex_iterator it(log.begin(), log.end(), record), end; it != end; ++it) {
        int t = std::stoi((*it)[2]), i = std::stoi((*it)[3]);
        // Order is checked per thread only; records of different threads may interleave freely.
        EXPECT_EQ(i, next[static_cast<std::size_t>(t)]++);
        ++total;
    }
    EXPECT_EQ(total, kThreads * kRecords);
}

TEST_F(LoggingTest, ADisposedWriterSkipsWrites) {
    TestWriter writer("GONE", dir.path());
    writer.Write("before");
    writer.Dispose();
    // A second Dispose must do no harm, and the write that follows is dropped without an error.
    writer.Dispose();
    writer.Write("after");
    std::string text = readAll(writer.FullFilePath());
    EXPECT_NE(text.find("before"), std::string::npos);
    EXPECT_EQ(text.find("after"), std::string::npos);
}

}  // namespace
}  // namespace logtest
