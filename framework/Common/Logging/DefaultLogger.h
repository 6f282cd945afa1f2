/*
 * Declares a logger that implements all the pure methods of AbstractLogger and has no state of its
 * own. Dispose is inherited and does nothing, as there is nothing to release.
 */
#pragma once
// Writes the messages logged through the hub to the platform console, never the captured ones.

#include "framework/Common/Logging/AbstractLogger.h"

namespace KiboUtils::Common::Logging {

class DefaultLogger : public AbstractLogger {
public:
    // The overrides below hide the base overloads of the same names; without this line, calls with
    // a single string tag would not be found on a DefaultLogger.
    KIBO_LOGGER_CONVENIENCES

    void LogError(const Tags& tags, const LogMessage& message) override;
    void LogError(const Tags& tags, const LogMessage& message, LogContext context) override;
    void LogException(const Tags& tags, const LoggedExceptionPtr& exception) override;
    void LogException(const Tags& tags, const LoggedExceptionPtr& exception, LogContext context) override;
    void LogWarning(const Tags& tags, const LogMessage& message) override;
    void LogWarning(const Tags& tags, const LogMessage& message, LogContext context) override;
    void Log(const Tags& tags, const LogMessage& message) override;
    void Log(const Tags& tags, const LogMessage& message, LogContext context) override;
    bool CanHandle(const Tags& tags, bool isCapture) override;
};

}  // namespace KiboUtils::Common::Logging
