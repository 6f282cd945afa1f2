/*
 * Sends each message to the general writer and then to the writers registered under its tags. The
 * severity methods put their own tag in front and pass the message to Route, which picks the
 * writers under the lock and writes after releasing it.
 */
#include "framework/Common/Logging/File/FileLogger.h"

#include <algorithm>
#include <cctype>

namespace KiboUtils::Common::Logging::File {
namespace {

bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The tag in front, unless it is already there or blank.
Tags withTag(const Tags& tags, const std::string& tag) {
    if (tags.empty()) return {tag};
    // {"NET"} with "ERROR" becomes {"ERROR", "NET"}, while {"NET", "ERROR"} comes back in its own
    // order.
    if (isBlank(tag) || std::find(tags.begin(), tags.end(), tag) != tags.end()) return tags;
    Tags result;
    result.reserve(tags.size() + 1);
    result.push_back(tag);
    result.insert(result.end(), tags.begin(), tags.end());
    return result;
}

}  // namespace

FileLogger::FileLogger() : FileLogger(std::make_shared<DefaultFileWriter>()) {}

FileLogger::FileLogger(std::shared_ptr<DefaultFileWriter> defaultWriter) : DefaultFileWriter_(std::move(defaultWriter)) {}

// Callers hold _Lock. The same writer object is filed under each of its tags, and the reason for a
// refusal is handed back through `complaint` so that it can be printed after unlocking.
bool FileLogger::AddWriter(std::shared_ptr<LogFileWriter> writer, Complaint& complaint) {
    std::optional<Tags> tags = writer->HandledTags();
    if (!tags) {
        complaint = {kibo::LogType::Warning, "Custom file writers must have non null HandledTags"};
        return false;
    }
    for (const std::string& tag : *tags) {
        auto& writers = WritersByTags[tag];
        // A tag listed twice by the writer must not file it twice.
        if (std::find(writers.begin(), writers.end(), writer) == writers.end()) writers.push_back(writer);
    }
    return true;
}

std::vector<std::shared_ptr<LogFileWriter>> FileLogger::WritersFor(const std::string& tag) {
    std::lock_guard lock(_Lock);
    auto found = WritersByTags.find(tag);
    // The result is a copy, so the caller can walk through it without the lock.
    return found == WritersByTags.end() ? std::vector<std::shared_ptr<LogFileWriter>>{} : found->second;
}

void FileLogger::Route(const Tags& tags, const LogMessage& message) {
    // These shared pointers keep the writers alive if another thread removes them from the map
    // before the writes below.
    std::vector<std::shared_ptr<LogFileWriter>> targets;
    {
        std::lock_guard lock(_Lock);
        if (!WritersByTags.empty()) {
            for (const std::string& tag : tags) {
                auto found = WritersByTags.find(tag);
                if (found == WritersByTags.end()) continue;
                for (const auto& writer : found->second)
                    if (std::find(targets.begin(), targets.end(), writer) == targets.end()) targets.push_back(writer);
            }
        }
    }
    // No lock is held here: a failing write warns on the console, the hub hands that line back to
    // this logger, and Route would then wait for a mutex its own thread holds.
    DefaultFileWriter_->Write(tags, message);
    for (const auto& writer : targets) writer->Write(tags, message);
}

void FileLogger::Log(const Tags& tags, const LogMessage& message) { Route(tags, message); }
void FileLogger::Log(const Tags& tags, const LogMessage& message, LogContext) { Route(tags, message); }
// The severity tag is added before routing, so a writer registered for "WARNING" receives warnings
// whatever other tags they carry.
void FileLogger::LogWarning(const Tags& tags, const LogMessage& message) { Route(withTag(tags, "WARNING"), message); }
void FileLogger::LogWarning(const Tags& tags, const LogMessage& message, LogContext) { LogWarning(tags, message); }
void FileLogger::LogError(const Tags& tags, const LogMessage& message) { Route(withTag(tags, "ERROR"), message); }
void FileLogger::LogError(const Tags& tags, const LogMessage& message, LogContext) { LogError(tags, message); }

void FileLogger::LogException(const Tags& tags, const LoggedExceptionPtr& exception) {
    if (!exception) return;
    Route(withTag(tags, "EXCEPTION"), exception->ToString());
}
void FileLogger::LogException(const Tags& tags, const LoggedExceptionPtr& exception, LogContext) {
    LogException(tags, exception);
}

void FileLogger::Dispose() {
    std::lock_guard lock(_Lock);
    for (auto& entry : WritersByTags)
        for (auto& writer : entry.second) writer->Dispose();
    WritersByTags.clear();
    // The pointer is kept, so a message logged later still reaches the general writer, which drops
    // it because its file is closed.
    DefaultFileWriter_->Dispose();
}

}  // namespace KiboUtils::Common::Logging::File
