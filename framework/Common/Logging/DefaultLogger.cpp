/*
 * Formats messages with their tags and writes them to the console while the capture guard is set,
 * so the hub does not take this output back in. The overloads with a context drop it and forward
 * to the plain ones.
 */
#include "framework/Common/Logging/DefaultLogger.h"

#include "engine/platform/Console.h"
#include "framework/Common/Logging/CaptureGuard.h"

namespace KiboUtils::Common::Logging {
namespace {

void toConsole(kibo::LogType type, const std::string& text) {
    // The guard is a named local so that it lasts until the write below has returned.
    IgnoreCaptureScope guard;
    kibo::Console::write(type, text);
}

}  // namespace

// The console has no notion of context objects; the text alone is shown.
void DefaultLogger::LogError(const Tags& tags, const LogMessage& message) { toConsole(kibo::LogType::Error, WriteTag(tags, message)); }
void DefaultLogger::LogError(const Tags& tags, const LogMessage& message, LogContext) { LogError(tags, message); }
void DefaultLogger::LogWarning(const Tags& tags, const LogMessage& message) {
    toConsole(kibo::LogType::Warning, WriteTag(tags, message));
}
void DefaultLogger::LogWarning(const Tags& tags, const LogMessage& message, LogContext) { LogWarning(tags, message); }
void DefaultLogger::Log(const Tags& tags, const LogMessage& message) { toConsole(kibo::LogType::Log, WriteTag(tags, message)); }
void DefaultLogger::Log(const Tags& tags, const LogMessage& message, LogContext) { Log(tags, message); }

void DefaultLogger::LogException(const Tags& tags, const LoggedExceptionPtr& exception) {
    if (!exception) {
        toConsole(kibo::LogType::Exception, "null");
        return;
    }
    // The tags are stored in the exception object itself, so later readers of the same object see
    // them too. Without tags, an earlier entry is left alone.
    if (!tags.empty()) exception->Data()["Tags"] = tags;
    toConsole(kibo::LogType::Exception, exception->ToString());
}
void DefaultLogger::LogException(const Tags& tags, const LoggedExceptionPtr& exception, LogContext) {
    LogException(tags, exception);
}

// A captured message comes from a console line, so accepting it would print it a second time.
bool DefaultLogger::CanHandle(const Tags&, bool isCapture) { return !isCapture; }

}  // namespace KiboUtils::Common::Logging
