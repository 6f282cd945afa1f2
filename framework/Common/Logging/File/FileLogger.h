/*
 * Declares a logger whose extra writers are registered and removed by type while it runs.
 * Registration checks the type under the lock, builds the writer with the lock released, then
 * locks again to repeat the check and file the writer under its tags. Messages take the path
 * through Route, which reads the same tag map.
 */
#pragma once
// The logger that writes every message, captured console lines included, to log files: the general
// file always, and the extra writers registered for any of the message's tags.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "engine/platform/Console.h"
#include "framework/Common/Logging/File/DefaultFileWriter.h"
#include "framework/Common/Logging/UnfilteredLogger.h"

namespace KiboUtils::Common::Logging::File {

class FileLogger : public UnfilteredLogger {
public:
    // Opens the general file in the data folder, or uses the given general writer.
    FileLogger();
    // The writer must not be null, since Route and Dispose use it without a test.
    explicit FileLogger(std::shared_ptr<DefaultFileWriter> defaultWriter);

    KIBO_LOGGER_CONVENIENCES
    void LogError(const Tags& tags, const LogMessage& message) override;
    void LogError(const Tags& tags, const LogMessage& message, LogContext context) override;
    void LogException(const Tags& tags, const LoggedExceptionPtr& exception) override;
    void LogException(const Tags& tags, const LoggedExceptionPtr& exception, LogContext context) override;
    void LogWarning(const Tags& tags, const LogMessage& message) override;
    void LogWarning(const Tags& tags, const LogMessage& message, LogContext context) override;
    void Log(const Tags& tags, const LogMessage& message) override;
    void Log(const Tags& tags, const LogMessage& message, LogContext context) override;
    void Dispose() override;

    // Writers are built and complaints written outside the lock: both may write console lines, which
    // the hub hands back to this logger.
    template <class T>
    bool RegisterWriter() {
        return Register<T>([] { return std::make_shared<T>(); });
    }

    template <class T, class TParam>
    bool RegisterWriter(TParam param, const std::function<std::shared_ptr<T>(TParam)>& constructor) {
        // The null test is compiled only for parameter types that can be compared with nullptr,
        // such as pointers; an int parameter skips it.
        if constexpr (requires { param == nullptr; }) {
            if (param == nullptr) return false;
        }
        if (!constructor) return false;
        // Moving the parameter is fine because Register calls the builder at most once.
        return Register<T>([&] { return constructor(std::move(param)); });
    }

    template <class T>
    bool RemoveWriter() {
        // The general writer is not in the tag map and stays for the life of the logger.
        if constexpr (std::is_same_v<T, DefaultFileWriter>) return false;
        std::lock_guard lock(_Lock);
        bool removed = false;
        std::vector<std::string> tags;
        // The keys are copied first because the loop below erases map entries, which would
        // invalidate an iterator standing on them.
        for (const auto& entry : WritersByTags) tags.push_back(entry.first);
        for (const std::string& tag : tags) {
            auto& writers = WritersByTags[tag];
            // Matches a writer of type T or of a type derived from it, and takes the first one
            // under each tag.
            auto found = std::find_if(writers.begin(), writers.end(),
                                      [](const auto& writer) { return dynamic_cast<T*>(writer.get()) != nullptr; });
            if (found != writers.end()) {
                // This drops only the map's reference. The file is closed by the writer's
                // destructor once the last holder, perhaps a Route call still writing, lets go.
                writers.erase(found);
                removed = true;
            }
            if (writers.empty()) WritersByTags.erase(tag);
        }
        return removed;
    }

    DefaultFileWriter& GetDefaultFileWriter() { return *DefaultFileWriter_; }
    // The writers registered for a tag, in registration order.
    std::vector<std::shared_ptr<LogFileWriter>> WritersFor(const std::string& tag);

private:
    // What to print once the lock is released; an empty text means there is nothing to print.
    struct Complaint {
        kibo::LogType type = kibo::LogType::Log;
        std::string text;
    };

    template <class T, class Build>
    bool Register(Build build) {
        Complaint complaint;
        bool allowed = false;
        {
            std::lock_guard lock(_Lock);
            // Checking before building avoids constructing a writer, and perhaps creating its
            // file, only to refuse it.
            allowed = VerifyWriterType<T>(complaint);
        }
        bool added = false;
        if (allowed) {
            std::shared_ptr<LogFileWriter> writer = build();
            std::lock_guard lock(_Lock);
            // The type is checked again because another thread may have registered it while the
            // lock was free. A builder that returns null ends in false without a complaint.
            added = writer && VerifyWriterType<T>(complaint) && AddWriter(std::move(writer), complaint);
        }
        if (!complaint.text.empty()) kibo::Console::write(complaint.type, complaint.text);
        return added;
    }

    // Callers hold _Lock.
    template <class T>
    bool VerifyWriterType(Complaint& complaint) {
        if constexpr (std::is_same_v<T, DefaultFileWriter>) {
            complaint = {kibo::LogType::Error, "DefaultFileWriter cannot be registered"};
            return false;
        }
        for (const auto& entry : WritersByTags)
            for (const auto& writer : entry.second)
                if (dynamic_cast<T*>(writer.get())) return false;
        return true;
    }
    bool AddWriter(std::shared_ptr<LogFileWriter> writer, Complaint& complaint);
    void Route(const Tags& tags, const LogMessage& message);

    // Guards WritersByTags and is not recursive, so nothing that may write to the console can run
    // while it is held. DefaultFileWriter_ is set at construction and read without it.
    std::mutex _Lock;
    std::map<std::string, std::vector<std::shared_ptr<LogFileWriter>>> WritersByTags;
    std::shared_ptr<DefaultFileWriter> DefaultFileWriter_;
};

}  // namespace KiboUtils::Common::Logging::File
