#pragma once
// The process-wide logging hub. It writes nothing itself: it hands each message to every registered
// logger that takes it, in registration order, and brings every console line of the process (captured
// on the thread that wrote it) to the loggers as well.

#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "engine/platform/Console.h"
#include "framework/Common/Logging/AbstractLogger.h"
#include "framework/Common/Logging/DefaultLogger.h"
#include "framework/Common/Logging/File/FileLogger.h"

namespace KiboUtils::Common::Logging {

class KIBOLogger {
public:
    using LoggerList = std::vector<std::shared_ptr<AbstractLogger>>;

    ~KIBOLogger();
    KIBOLogger(const KIBOLogger&) = delete;
    KIBOLogger& operator=(const KIBOLogger&) = delete;

    // Creates the hub with its console logger and file logger; later calls do nothing.
    static void Init();
    static KIBOLogger& Instance();
    // Drops the hub, its console subscription and its file logger's files, so that the next use
    // builds a fresh one (tests).
    static void Reset();

    static void RegisterLogger(std::shared_ptr<AbstractLogger> logger);
    static void RemoveLogger(const std::shared_ptr<AbstractLogger>& logger);
    template <class T>
    static void RemoveLogger() {
        if constexpr (std::is_same_v<T, DefaultLogger>) kibo::Console::warning("Removing default logger");
        LoggerList matching;
        for (const auto& logger : *Instance().Loggers())
            if (dynamic_cast<T*>(logger.get())) matching.push_back(logger);
        // One warning for the whole removal.
        for (const auto& logger : matching) Remove(logger, !std::is_same_v<T, DefaultLogger>);
    }

    template <class T>
    static void RegisterFileWriter() {
        if (!Instance().fileLogger_->RegisterWriter<T>()) kibo::Console::error("File writer not registered");
    }
    template <class T, class TParam>
    static void RegisterFileWriter(TParam param, const std::function<std::shared_ptr<T>(TParam)>& factoryMethod) {
        if (!Instance().fileLogger_->RegisterWriter<T, TParam>(std::move(param), factoryMethod))
            kibo::Console::error("File writer not registered");
    }
    template <class T>
    static bool RemoveFileWriter() {
        bool removed = Instance().fileLogger_->RemoveWriter<T>();
        if (!removed) kibo::Console::error("File writer not registered");
        return removed;
    }

    static void LogError(const LogMessage& message, const std::string& tag);
    static void LogError(const LogMessage& message, LogContext context, const std::string& tag);
    static void LogError(const LogMessage& message, const Tags& tags);
    static void LogError(const LogMessage& message, LogContext context, const Tags& tags);
    static void LogError(const LogMessage& message);
    static void LogError(const LogMessage& message, LogContext context);

    static void LogWarning(const LogMessage& message, const std::string& tag);
    static void LogWarning(const LogMessage& message, LogContext context, const std::string& tag);
    static void LogWarning(const LogMessage& message, const Tags& tags);
    static void LogWarning(const LogMessage& message, LogContext context, const Tags& tags);
    static void LogWarning(const LogMessage& message);
    static void LogWarning(const LogMessage& message, LogContext context);

    static void Log(const LogMessage& message, const std::string& tag);
    static void Log(const LogMessage& message, LogContext context, const std::string& tag);
    static void Log(const LogMessage& message, const Tags& tags);
    static void Log(const LogMessage& message, LogContext context, const Tags& tags);
    static void Log(const LogMessage& message);
    static void Log(const LogMessage& message, LogContext context);

    static void LogException(const LoggedExceptionPtr& exception, const std::string& tag);
    static void LogException(const LoggedExceptionPtr& exception, LogContext context, const std::string& tag);
    static void LogException(const LoggedExceptionPtr& exception, const Tags& tags);
    static void LogException(const LoggedExceptionPtr& exception, LogContext context, const Tags& tags);
    static void LogException(const LoggedExceptionPtr& exception);
    static void LogException(const LoggedExceptionPtr& exception, LogContext context);

    // The registered loggers, in order of delivery (a snapshot).
    std::shared_ptr<const LoggerList> Loggers() const;
    File::FileLogger& FileLogger() { return *fileLogger_; }

private:
    friend struct ConsoleCapture;
    KIBOLogger();
    static void Remove(const std::shared_ptr<AbstractLogger>& logger, bool warnForDefault);
    void OnConsoleLine(const kibo::ConsoleLine& line);
    // Hands a message to every logger that takes it; a logger's exception ends the walk.
    void Dispatch(const Tags& tags, bool isCapture, const std::function<void(AbstractLogger&)>& deliver) const;

    mutable std::mutex loggersMutex_;
    std::shared_ptr<const LoggerList> loggers_ = std::make_shared<LoggerList>();
    std::shared_ptr<File::FileLogger> fileLogger_;
    kibo::Console::ListenerId consoleListener_ = 0;
};

}  // namespace KiboUtils::Common::Logging
