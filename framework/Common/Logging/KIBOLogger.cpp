/*
 * Keeps the single hub and feeds its loggers by two paths: the static log functions, which build
 * the hub at first use, and the console listener, which turns captured lines into messages tagged
 * by severity. Both paths end in Dispatch, which asks CanHandle of each logger in a snapshot of
 * the list. Changes to the list replace it with an altered copy under loggersMutex_, so a walk
 * holds no lock. A separate mutex guards the creation and removal of the hub itself.
 */
#include "framework/Common/Logging/KIBOLogger.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Errors.h"
#include "framework/Common/Logging/CaptureGuard.h"

namespace KiboUtils::Common::Logging {
namespace {

std::atomic<KIBOLogger*> _Instance{nullptr};
// Allocated once and never destroyed, so code that logs from a static destructor still finds a
// valid mutex.
std::mutex& instanceMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

}  // namespace

// A named type rather than a lambda, so that its frame in a stack trace reads as the logging module's.
struct ConsoleCapture {
    // Not owned. The hub removes this listener in its destructor, so the pointer must not be used
    // beyond that.
    KIBOLogger* hub;
    void operator()(const kibo::ConsoleLine& line) const { hub->OnConsoleLine(line); }
};

KIBOLogger::KIBOLogger() { consoleListener_ = kibo::Console::addListener(ConsoleCapture{this}); }

// Unsubscribes before the files are closed, so that console lines written during the closing are
// not sent to this hub.
KIBOLogger::~KIBOLogger() {
    kibo::Console::removeListener(consoleListener_);
    if (fileLogger_) fileLogger_->Dispose();
}

// The first check spares later calls the lock; the second keeps two threads that both saw null
// from building two hubs. The pointer is stored last, with release order, so a thread that loads
// it with acquire sees the finished logger list.
void KIBOLogger::Init() {
    if (_Instance.load(std::memory_order_acquire)) return;
    std::lock_guard lock(instanceMutex());
    if (_Instance.load()) return;
    auto* hub = new KIBOLogger();
    hub->fileLogger_ = std::make_shared<File::FileLogger>();
    // The constructor has already subscribed to the console: a line written while the file logger
    // is built meets the empty default list and reaches no logger.
    hub->loggers_ = std::make_shared<LoggerList>(LoggerList{std::make_shared<DefaultLogger>(), hub->fileLogger_});
    _Instance.store(hub, std::memory_order_release);
}

KIBOLogger& KIBOLogger::Instance() {
    Init();
    return *_Instance.load(std::memory_order_acquire);
}

void KIBOLogger::Reset() {
    std::lock_guard lock(instanceMutex());
    delete _Instance.exchange(nullptr);
}

std::shared_ptr<const KIBOLogger::LoggerList> KIBOLogger::Loggers() const {
    std::lock_guard lock(loggersMutex_);
    return loggers_;
}

void KIBOLogger::RegisterLogger(std::shared_ptr<AbstractLogger> logger) {
    KIBOLogger& hub = Instance();
    {
        std::lock_guard lock(hub.loggersMutex_);
        if (std::find(hub.loggers_->begin(), hub.loggers_->end(), logger) == hub.loggers_->end()) {
            // Swaps in an extended copy, because a walk on another thread or further up this call
            // stack may still be reading the old list. Duplicates are found by pointer, so two
            // loggers of one type can both be registered.
            auto next = std::make_shared<LoggerList>(*hub.loggers_);
            next->push_back(std::move(logger));
            hub.loggers_ = std::move(next);
            return;
        }
    }
    // Outside the lock: the hub captures this line.
    kibo::Console::error("Logger already registered");
}

void KIBOLogger::RemoveLogger(const std::shared_ptr<AbstractLogger>& logger) { Remove(logger, true); }

void KIBOLogger::Remove(const std::shared_ptr<AbstractLogger>& logger, bool warnForDefault) {
    if (!logger) throw kibo::ArgumentNullError("logger");
    if (warnForDefault && dynamic_cast<DefaultLogger*>(logger.get())) kibo::Console::warning("Removing default logger");
    KIBOLogger& hub = Instance();
    bool removed = false;
    {
        std::lock_guard lock(hub.loggersMutex_);
        auto next = std::make_shared<LoggerList>(*hub.loggers_);
        auto found = std::find(next->begin(), next->end(), logger);
        if (found != next->end()) {
            next->erase(found);
            // A walk that began earlier keeps the old list and the logger alive, so the logger may
            // still receive that message after its removal.
            hub.loggers_ = std::move(next);
            removed = true;
        }
    }
    if (!removed) kibo::Console::warning("Logger not registered");
}

void KIBOLogger::Dispatch(const Tags& tags, bool isCapture, const std::function<void(AbstractLogger&)>& deliver) const {
    std::shared_ptr<const LoggerList> loggers = Loggers();
    for (const auto& logger : *loggers)
        if (logger->CanHandle(tags, isCapture)) deliver(*logger);
}

void KIBOLogger::OnConsoleLine(const kibo::ConsoleLine& line) {
    // Without this check, a logger that writes to the console could have its own output captured
    // and handed back to it.
    if (CaptureGuard::IgnoreCapture()) return;
    const std::string& text = line.text;
    auto error = [&](const char* tag) {
        // The severity becomes the only tag, which lets filters choose among captured lines: a
        // FilteredLogger for {"ERROR"} takes console errors but not asserts or exceptions.
        Tags tags{tag};
        Dispatch(tags, true, [&](AbstractLogger& logger) { logger.LogError(tags, text); });
    };
    switch (line.type) {
        case kibo::LogType::Error: return error("ERROR");
        case kibo::LogType::Assert: return error("ASSERT");
        case kibo::LogType::Exception: return error("EXCEPTION");
        case kibo::LogType::Warning: {
            Tags tags{"WARNING"};
            return Dispatch(tags, true, [&](AbstractLogger& logger) { logger.LogWarning(tags, text); });
        }
        case kibo::LogType::Log: {
            Tags none;
            return Dispatch(none, true, [&](AbstractLogger& logger) { logger.Log(none, text); });
        }
    }
    throw kibo::ArgumentOutOfRangeError("Specified argument was out of the range of valid values. (Parameter 'type')", "type");
}

// The overloads for one tag or no tags build a list and forward to the two list versions, which
// alone call Dispatch, with isCapture false. Without tags the list is empty, so a FilteredLogger
// refuses the message.
#define KIBO_HUB_SEVERITY(Name, Message)                                                                         \
    void KIBOLogger::Name(Message message, const std::string& tag) { Name(message, Tags{tag}); }               \
    void KIBOLogger::Name(Message message, LogContext context, const std::string& tag) {                       \
        Name(message, context, Tags{tag});                                                                       \
    }                                                                                                            \
    void KIBOLogger::Name(Message message) { Name(message, Tags{}); }                                           \
    void KIBOLogger::Name(Message message, LogContext context) { Name(message, context, Tags{}); }              \
    void KIBOLogger::Name(Message message, const Tags& tags) {                                                   \
        Instance().Dispatch(tags, false, [&](AbstractLogger& logger) { logger.Name(tags, message); });          \
    }                                                                                                            \
    void KIBOLogger::Name(Message message, LogContext context, const Tags& tags) {                               \
        Instance().Dispatch(tags, false, [&](AbstractLogger& logger) { logger.Name(tags, message, context); }); \
    }

KIBO_HUB_SEVERITY(LogError, const LogMessage&)
KIBO_HUB_SEVERITY(LogWarning, const LogMessage&)
KIBO_HUB_SEVERITY(Log, const LogMessage&)
KIBO_HUB_SEVERITY(LogException, const LoggedExceptionPtr&)

#undef KIBO_HUB_SEVERITY

}  // namespace KiboUtils::Common::Logging
