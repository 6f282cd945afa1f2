/*
 * Sends each line to stderr, then to a bounded history, then to the listeners, all on the calling
 * thread. The process shares one ConsoleState, in which echo, history and listeners have separate
 * locks, so a slow stderr does not block readers of the history. The listener list is never
 * changed in place: adding or removing publishes a new copy, while a write in progress finishes
 * with the list it took.
 */
#include "engine/platform/Console.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace kibo {
namespace {

struct ListenerEntry {
    Console::ListenerId id;
    Console::Listener fn;
};
using ListenerList = std::vector<ListenerEntry>;

struct ConsoleState {
    std::mutex listenersMutex;
    std::shared_ptr<const ListenerList> listeners = std::make_shared<ListenerList>();
    Console::ListenerId nextId = 1;
    std::mutex historyMutex;
    std::vector<ConsoleLine> history;
    std::mutex echoMutex;
    std::atomic<bool> echo{true};
};

ConsoleState& state() {
    static ConsoleState* s = new ConsoleState();  // never destroyed: worker threads may log at exit
    return *s;
}

// A full history keeps its oldest lines and takes no new ones until cleared; echo and listeners
// still get them.
constexpr std::size_t kHistoryLimit = 200000;

}  // namespace

const char* logTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    // Reached only by a value outside the enum.
    return "Log";
}

void Console::log(std::string_view text) { write(LogType::Log, text); }
void Console::warning(std::string_view text) { write(LogType::Warning, text); }
void Console::error(std::string_view text) { write(LogType::Error, text); }
void Console::exception(std::string_view text) { write(LogType::Exception, text); }
void Console::assertion(std::string_view text) { write(LogType::Assert, text); }

void Console::write(LogType type, std::string_view text, std::string_view stackTrace) {
    ConsoleState& s = state();
    ConsoleLine line{std::string(text), std::string(stackTrace), type};
    if (s.echo.load()) {
        std::lock_guard lock(s.echoMutex);
        // Errors, assertions and exceptions share one prefix.
        const char* prefix = type == LogType::Log ? "" : type == LogType::Warning ? "WARNING: " : "ERROR: ";
        // A string_view need not end in a null character, so its length is passed explicitly.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        std::fflush(stderr);
    }
    {
        std::lock_guard lock(s.historyMutex);
        if (s.history.size() < kHistoryLimit) s.history.push_back(line);
    }
    std::shared_ptr<const ListenerList> listeners;
    {
        std::lock_guard lock(s.listenersMutex);
        // Only the pointer is copied under the lock. Listeners run without it, so one may log, add
        // or remove listeners without deadlock. One removed meanwhile may still receive this line.
        listeners = s.listeners;
    }
    for (const auto& entry : *listeners) entry.fn(line);
}

Console::ListenerId Console::addListener(Listener listener) {
    ConsoleState& s = state();
    std::lock_guard lock(s.listenersMutex);
    auto next = std::make_shared<ListenerList>(*s.listeners);
    // Ids only count up, so a removed listener's id is not given to another.
    ListenerId id = s.nextId++;
    next->push_back({id, std::move(listener)});
    s.listeners = std::move(next);
    return id;
}

void Console::removeListener(ListenerId id) {
    ConsoleState& s = state();
    std::lock_guard lock(s.listenersMutex);
    auto next = std::make_shared<ListenerList>();
    for (const auto& entry : *s.listeners)
        if (entry.id != id) next->push_back(entry);
    s.listeners = std::move(next);
}

std::vector<ConsoleLine> Console::history(std::size_t from) {
    ConsoleState& s = state();
    std::lock_guard lock(s.historyMutex);
    // Starting at or past the end gives an empty list, so a reader can pass the count it has
    // already seen: with 5 lines stored, 5 yields nothing and 3 yields the last two.
    if (from >= s.history.size()) return {};
    return {s.history.begin() + static_cast<std::ptrdiff_t>(from), s.history.end()};
}

std::size_t Console::lineCount() {
    ConsoleState& s = state();
    std::lock_guard lock(s.historyMutex);
    return s.history.size();
}

void Console::setEcho(bool echo) { state().echo.store(echo); }

void Console::clearHistory() {
    ConsoleState& s = state();
    std::lock_guard lock(s.historyMutex);
    s.history.clear();
}

}  // namespace kibo
