#pragma once
// One log file of the run: named after the writer and the start time, older files of its kind kept
// to a count, every record written whole and flushed at once with the call stack of its writing.

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/Common/Logging/LogMessage.h"

namespace KiboUtils::Common::Logging::File {

class LogFileWriter {
public:
    explicit LogFileWriter(std::string baseFileName);
    virtual ~LogFileWriter();
    LogFileWriter(const LogFileWriter&) = delete;
    LogFileWriter& operator=(const LogFileWriter&) = delete;

    // Closes the file; later writes are skipped. Runs once.
    virtual void Dispose();
    // The tags this writer is registered for; none for a writer that is never routed by tag.
    virtual std::optional<Tags> HandledTags() const = 0;
    virtual bool GuardFileCount() const = 0;
    virtual int MaxFileCount() const = 0;
    virtual std::filesystem::path FolderPath() const = 0;
    virtual void Write(const Tags& tags, const LogMessage& message);

    void Write(const std::string& text);

    const std::string& BaseFileName() const { return BaseFileName_; }
    bool IsUsable() const { return IsUsable_.load(); }
    bool CreateWasCalled() const { return CreateWasCalled_.load(); }
    bool IsDisposed() const { return IsDisposed_.load(); }
    std::filesystem::path FullFilePath() const;

protected:
    // "[ERROR][SAVE_FILE] text": the tags in upper case; the bare text without tags.
    virtual std::string WriteTag(const Tags& tags, const LogMessage& message);
    // Opens this run's file; every writer calls it from its own constructor.
    void CreateFile();
    static std::filesystem::path GetDefaultLogFolder();

private:
    bool EnforceFileCount(const std::filesystem::path& folder) const;
    void Close();

    std::string BaseFileName_;
    std::atomic<bool> IsUsable_{false};
    std::atomic<bool> CreateWasCalled_{false};
    std::atomic<bool> IsDisposed_{false};
    std::filesystem::path FullFilePath_;
    mutable std::mutex _WriteLock;
    int fd_ = -1;  // the open file (append mode); -1 once closed
};

}  // namespace KiboUtils::Common::Logging::File
