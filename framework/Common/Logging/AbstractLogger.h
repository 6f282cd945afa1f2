#pragma once
// The base of every logger the hub delivers to: four severities with and without a context object,
// the test of which messages a logger takes, and the default text of a tagged message.

#include <string>

#include "framework/Common/Logging/LogMessage.h"

namespace KiboUtils::Common::Logging {

class AbstractLogger {
public:
    virtual ~AbstractLogger() = default;

    virtual void LogError(const Tags& tags, const LogMessage& message) = 0;
    virtual void LogError(const Tags& tags, const LogMessage& message, LogContext context) = 0;
    virtual void LogException(const Tags& tags, const LoggedExceptionPtr& exception) = 0;
    virtual void LogException(const Tags& tags, const LoggedExceptionPtr& exception, LogContext context) = 0;
    virtual void LogWarning(const Tags& tags, const LogMessage& message) = 0;
    virtual void LogWarning(const Tags& tags, const LogMessage& message, LogContext context) = 0;
    virtual void Log(const Tags& tags, const LogMessage& message) = 0;
    virtual void Log(const Tags& tags, const LogMessage& message, LogContext context) = 0;
    virtual bool CanHandle(const Tags& tags, bool isCapture) = 0;
    virtual void Dispose() {}

    // One tag instead of an array.
    void LogError(const std::string& tag, const LogMessage& message) { LogError(Tags{tag}, message); }
    void LogError(const std::string& tag, const LogMessage& message, LogContext context) { LogError(Tags{tag}, message, context); }
    void LogException(const std::string& tag, const LoggedExceptionPtr& exception) { LogException(Tags{tag}, exception); }
    void LogException(const std::string& tag, const LoggedExceptionPtr& exception, LogContext context) {
        LogException(Tags{tag}, exception, context);
    }
    void LogWarning(const std::string& tag, const LogMessage& message) { LogWarning(Tags{tag}, message); }
    void LogWarning(const std::string& tag, const LogMessage& message, LogContext context) {
        LogWarning(Tags{tag}, message, context);
    }
    void Log(const std::string& tag, const LogMessage& message) { Log(Tags{tag}, message); }
    void Log(const std::string& tag, const LogMessage& message, LogContext context) { Log(Tags{tag}, message, context); }

protected:
    // "[A][B] text", or the bare text without tags.
    virtual std::string WriteTag(const Tags& tags, const LogMessage& message) { return FormatTagged(tags, message, false); }
};

// Brings the one-tag conveniences into a logger class whose overrides would hide them.
#define KIBO_LOGGER_CONVENIENCES                \
    using AbstractLogger::LogError;             \
    using AbstractLogger::LogException;         \
    using AbstractLogger::LogWarning;           \
    using AbstractLogger::Log;

}  // namespace KiboUtils::Common::Logging
