/*
 * Creates a time-stamped log file and appends records to it through a POSIX descriptor. CreateFile
 * must run before Write: it removes surplus old files, picks a free name and marks the writer
 * usable only once the file is open. _WriteLock guards the descriptor and the path, and console
 * warnings are given outside it because they can come back to this writer as messages.
 */
#include "framework/Common/Logging/File/LogFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Common/Logging/StackTrace.h"

namespace KiboUtils::Common::Logging::File {
namespace fs = std::filesystem;
namespace {

std::tm localNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills a local struct, so threads logging at the same time do not share the static buffer of
    // localtime.
    localtime_r(&now, &local);
    return local;
}

std::string format(const char* pattern, const std::tm& time) {
    char text[32];
    std::size_t length = std::strftime(text, sizeof text, pattern, &time);
    return std::string(text, length);
}

bool isBlank(const std::string& text) {
    // The cast to unsigned char matters because isspace is undefined for negative values. An empty
    // text counts as blank.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// "*" + base + "*.log"
bool matchesBaseName(const std::string& fileName, const std::string& base) {
    // The base may stand anywhere before the extension: for "GENERAL", "old_GENERAL_1.log" matches
    // and "GENERAL.txt" does not.
    return fileName.size() >= 4 && fileName.compare(fileName.size() - 4, 4, ".log") == 0 &&
           fileName.substr(0, fileName.size() - 4).find(base) != std::string::npos;
}

}  // namespace

LogFileWriter::LogFileWriter(std::string baseFileName) : BaseFileName_(std::move(baseFileName)) {}

LogFileWriter::~LogFileWriter() { Close(); }

fs::path LogFileWriter::GetDefaultLogFolder() { return kibo::Platform::get().dataFolder(); }

fs::path LogFileWriter::FullFilePath() const {
    std::lock_guard lock(_WriteLock);
    return FullFilePath_;
}

void LogFileWriter::Dispose() {
    // The exchange lets only the first of several callers, even concurrent ones, go on to close
    // the file.
    if (IsDisposed_.exchange(true)) return;
    Close();
}

void LogFileWriter::Close() {
    std::lock_guard lock(_WriteLock);
    if (fd_ >= 0) {
        ::fsync(fd_);
        ::close(fd_);
        // Marks the file as closed, so a later Close or Write does not touch a descriptor number
        // the system may have given to another file.
        fd_ = -1;
    }
}

bool LogFileWriter::EnforceFileCount(const fs::path& folder) const {
    if (!GuardFileCount()) return true;
    std::error_code ec;
    // A folder that does not exist yet holds nothing to count; CreateFile makes it afterwards.
    if (!fs::is_directory(folder, ec)) return true;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || !matchesBaseName(entry.path().filename().string(), BaseFileName_)) continue;
        files.emplace_back(entry.last_write_time(), entry.path());
    }
    // Pairs compare by time first, which puts the oldest files in front.
    std::sort(files.begin(), files.end());
    auto max = static_cast<std::size_t>(std::max(MaxFileCount(), 0));
    if (files.size() < max) return true;
    // One more than the surplus goes, to make room for the new file: with a maximum of 10 and 12
    // files, 3 are removed and the new one brings the count back to 10. The return above keeps
    // this unsigned subtraction from wrapping.
    std::size_t excess = files.size() - max + 1;
    for (std::size_t i = 0; i < excess && i < files.size(); ++i) fs::remove(files[i].second);
    return true;
}

void LogFileWriter::CreateFile() {
    // Set before anything can fail, so that after a failed creation Write stays quiet instead of
    // reporting a missing call.
    CreateWasCalled_ = true;
    fs::path folder = FolderPath();
    if (isBlank(BaseFileName_) || isBlank(folder.string())) {
        kibo::Console::warning("BaseFileName or FolderPath is null or empty (" + BaseFileName_ + ")");
        return;
    }
    std::string stamp = format("%d-%m-%Y-%H-%M-%S", localNow());
    try {
        EnforceFileCount(folder);
    } catch (const std::exception&) {
        // Listing or deleting old files can throw, and then no file is opened, so the folder does
        // not grow past its limit.
        kibo::Console::warning("Failed to enforce file count guard, will not log to file (" + BaseFileName_ + ")");
        return;
    }
    try {
        fs::create_directories(folder);
        fs::path chosen;
        std::string stem = BaseFileName_ + "_" + stamp;
        // Files started within the same second share a stem, so the plain name is tried first and
        // then the suffixes _1 to _10.
        for (int n = 0; n <= 10 && chosen.empty(); ++n) {
            fs::path candidate = folder / (stem + (n == 0 ? "" : "_" + std::to_string(n)) + ".log");
            if (!fs::exists(candidate)) chosen = candidate;
        }
        if (chosen.empty()) {
            kibo::Console::warning("Failed to find available file name (" + BaseFileName_ + ")");
            return;
        }
        // O_APPEND puts each write at the current end of the file, and O_CLOEXEC keeps the
        // descriptor from programs started by this process.
        int fd = ::open(chosen.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0) throw fs::filesystem_error("open", chosen, std::error_code(errno, std::generic_category()));
        {
            std::lock_guard lock(_WriteLock);
            fd_ = fd;
            FullFilePath_ = chosen;
        }
        // Set after the descriptor is stored, so a Write that sees it true does not come before
        // the file is open.
        IsUsable_ = true;
    } catch (const std::exception&) {
        kibo::Console::warning("Error during file creation (" + BaseFileName_ + ")");
    }
}

std::string LogFileWriter::WriteTag(const Tags& tags, const LogMessage& message) { return FormatTagged(tags, message, true); }

void LogFileWriter::Write(const Tags& tags, const LogMessage& message) { Write(WriteTag(tags, message)); }

void LogFileWriter::Write(const std::string& text) {
    if (!CreateWasCalled_) {
        kibo::Console::error("CreateFile should be called before Write (" + BaseFileName_ + ")");
        return;
    }
    if (!IsUsable_) return;
    // The whole record is built before locking, which keeps the lock short and lets each record be
    // written as one block among threads.
    std::string record = "[" + format("%H-%M-%S", localNow()) + "]";
    record += text;
    record += '\n';
    record += StackTrace::Current();
    record += "\n\n";

    std::string failure;
    {
        std::lock_guard lock(_WriteLock);
        // Checked again under the lock, since another thread may have closed the file or failed a
        // write in the meantime.
        if (fd_ < 0 || !IsUsable_) return;
        const char* at = record.data();
        std::size_t left = record.size();
        while (left > 0) {
            ssize_t written = ::write(fd_, at, left);
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                failure = std::strerror(written < 0 ? errno : EIO);
                // A failed write ends logging to this file for good, which also stops the warning
                // below from causing another failed write.
                IsUsable_ = false;
                break;
            }
            // write may take only part of the record: if 60 of 100 bytes went out, the next round
            // starts at byte 60 with 40 left.
            at += written;
            left -= static_cast<std::size_t>(written);
        }
    }
    // Outside the lock: the hub hands this warning back to the writer, which now ignores it.
    if (!failure.empty())
        kibo::Console::warning("Error during file writing (" + BaseFileName_ + ") - " + failure + " - " + text);
}

}  // namespace KiboUtils::Common::Logging::File
