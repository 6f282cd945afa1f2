#pragma once
// The log console: every diagnostic line of the process passes through here. It writes to stderr and
// notifies listeners on the thread that wrote the line.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kibo {

// Kinds of console line, with the values the framework's loggers switch on.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* logTypeName(LogType type);

struct ConsoleLine {
    std::string text;
    std::string stackTrace;  // may be empty
    LogType type = LogType::Log;
};

class Console {
public:
    using Listener = std::function<void(const ConsoleLine&)>;
    using ListenerId = std::size_t;

    static void log(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void exception(std::string_view text);
    static void assertion(std::string_view text);
    static void write(LogType type, std::string_view text, std::string_view stackTrace = {});

    // Called for every line, on the thread that wrote it, after the line went to stderr.
    static ListenerId addListener(Listener listener);
    static void removeListener(ListenerId id);

    // Every line written so far in this process, oldest first (kept for tools that read the log).
    static std::vector<ConsoleLine> history(std::size_t from = 0);
    static std::size_t lineCount();

    // Tests silence stderr; listeners and the history still see every line.
    static void setEcho(bool echo);
    static void clearHistory();
};

}  // namespace kibo
