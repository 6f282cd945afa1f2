/*
 * Handles temporary files in the data folder, the free-space query, and the reading and replacing
 * of whole files. WriteToTempFile checks the space, takes a name from GetTempFile and copies the
 * source in chunks; CleanTempFiles later removes what such calls left. ReplaceFileAtomically
 * writes a hidden sibling file and renames it over the target, so readers of the target meet the
 * old or the new contents, not a mixture. Failed writes raise kibo::IOError, while failed
 * deletions are logged, reported through the result or ignored.
 */
#include "framework/Data/IO/IOUtility.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"

namespace KiboUtils::Data::IO {
namespace fs = std::filesystem;
namespace {

// Also means that no limit is known: WriteToTempFile skips its space check when it sees this
// value.
constexpr std::int64_t kUnknownSpace = std::numeric_limits<std::int64_t>::max();

[[noreturn]] void ioFailure(const std::string& what, const fs::path& path, int error) {
    throw kibo::IOError("Could not " + what + " " + path.string() + ": " + std::strerror(error));
}

void writeAll(int fd, const char* data, std::size_t size, const fs::path& path) {
    // A call may take only part of the data, so the loop advances until nothing is left; an
    // interrupted call is repeated.
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) ioFailure("write", path, written < 0 ? errno : EIO);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

bool isStaleReplacement(const std::string& candidate, const std::string& prefix) {
    // At least one character must stand between prefix and suffix, as in ".slot.sav.aB3xYz.part"
    // for the prefix ".slot.sav.".
    return candidate.size() > prefix.size() + 5 && candidate.rfind(prefix, 0) == 0 &&
           candidate.compare(candidate.size() - 5, 5, ".part") == 0;
}

}  // namespace

std::string IOUtility::GetTempFolder() {
    fs::path folder = kibo::Platform::get().dataFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder.string() + "/";
}

std::optional<std::string> IOUtility::GetTempFile(const std::string& extension) {
    std::string ext = extension.substr(std::min(extension.find_first_not_of('.'), extension.size()));
    std::string folder = GetTempFolder();
    std::string candidate = folder + "kibo_tmp." + ext;
    // Tries up to fifty names: "kibo_tmp.png", then "kibo_tmp0+.png" to "kibo_tmp48+.png". An
    // existing file is deleted to free its name, so a temporary file can be lost to the next
    // request for the same extension.
    for (int i = 0;; ++i) {
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return candidate;
        if (fs::remove(candidate, ec) && !ec) return candidate;
        kibo::Console::error("Could not delete old temp....");
        if (i == 49) return std::nullopt;
        candidate = folder + "kibo_tmp" + std::to_string(i) + "+." + ext;
    }
}

std::string IOUtility::WriteToTempFile(const std::vector<std::uint8_t>& data, const std::string& extension) {
    std::string bytes(data.begin(), data.end());
    std::istringstream source(bytes);
    return WriteToTempFile(&source, static_cast<std::int64_t>(bytes.size()), extension);
}

std::string IOUtility::WriteToTempFile(std::istream* source, std::int64_t sourceLength, const std::string& extension) {
    if (!source) throw kibo::ArgumentNullError("source");
    std::istream::pos_type position = source->tellg();
    if (position != std::istream::pos_type(-1)) {
        if (sourceLength <= 0) {
            source->seekg(0, std::ios::end);
            std::int64_t length = static_cast<std::int64_t>(source->tellg());
            sourceLength = std::max<std::int64_t>(0, length - static_cast<std::int64_t>(position));
        }
        source->clear();
        source->seekg(0, std::ios::beg);
    }
    std::string folder = GetTempFolder();
    std::int64_t available = GetAvailableSpace(folder);
    if (available != kUnknownSpace && sourceLength > 0 && available < sourceLength)
        throw kibo::IOError("Not enough space on device!");
    std::optional<std::string> path = GetTempFile(extension);
    if (!path) throw kibo::IOError("Could not delete old temp file or use new one withing reason!");
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    if (!out) ioFailure("create", *path, errno);
    std::vector<char> chunk(COPY_CHUNK);
    while (true) {
        source->read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last short read sets the stream's fail bit yet still delivers bytes, so the loop
        // ends on a zero count and not on the stream state.
        std::streamsize got = source->gcount();
        if (got <= 0) break;
        out.write(chunk.data(), got);
        if (!out) ioFailure("write", *path, errno ? errno : EIO);
    }
    // Forces buffered bytes out, so that a late write error is raised here instead of being lost
    // in the destructor.
    out.flush();
    if (!out) ioFailure("write", *path, errno ? errno : EIO);
    return *path;
}

bool IOUtility::CleanTempFiles(bool canClean) {
    if (!canClean) return true;
    fs::path folder = kibo::Platform::get().dataFolder();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return true;
    bool allDeleted = true;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        // "kibo_tmp*.*"
        if (name.rfind("kibo_tmp", 0) != 0 || name.find('.', 8) == std::string::npos) continue;
        std::error_code removeError;
        if (!fs::remove(entry.path(), removeError) || removeError) allDeleted = false;
    }
    return allDeleted;
}

std::int64_t IOUtility::GetAvailableSpace(const std::optional<std::string>& path) {
    std::string target = path ? *path : kibo::Platform::get().dataFolder().string();
    struct statvfs stats {};
    if (::statvfs(target.c_str(), &stats) != 0) {
        kibo::Console::error(std::string("StatFs failed: ") + std::strerror(errno));
        return kUnknownSpace;
    }
    if (stats.f_frsize == 0 || stats.f_blocks == 0) return kUnknownSpace;
    unsigned long long bytes = static_cast<unsigned long long>(stats.f_frsize) * stats.f_bavail;
    return bytes > static_cast<unsigned long long>(kUnknownSpace) ? kUnknownSpace : static_cast<std::int64_t>(bytes);
}

void IOUtility::ReplaceFileAtomically(const fs::path& path, const std::string& contents) {
    // The folder must already exist, and a path should have one writer at a time, since the sweep
    // below deletes every matching replacement.
    fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string prefix = "." + path.filename().string() + ".";
    // Replacements a killed writer left behind.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (isStaleReplacement(entry.path().filename().string(), prefix)) fs::remove(entry.path(), ec);

    std::string pattern = (folder / (prefix + "XXXXXX.part")).string();
    // Fills in the six X in place; 5 is the length of ".part". The file sits in the target's
    // folder because rename cannot cross file systems.
    int fd = ::mkstemps(pattern.data(), 5);
    if (fd < 0) ioFailure("create a temporary file for", path, errno);
    fs::path temporary = pattern;
    try {
        writeAll(fd, contents.data(), contents.size(), path);
        // mkstemps gives access to the owner only, so the mode is widened. The flush comes before
        // the rename so that after a crash the name does not lead to unwritten data.
        if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0) ioFailure("flush", path, errno);
        if (::close(fd) != 0) {
            // Marks the descriptor as given up, so the handler below does not close it a second
            // time.
            fd = -1;
            ioFailure("close", path, errno);
        }
        fd = -1;
        if (::rename(temporary.c_str(), path.c_str()) != 0) ioFailure("replace", path, errno);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename itself is durable once the folder is flushed.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not reported, as the new file is already in place.
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

std::string IOUtility::ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw kibo::IOError("Could not read " + path.string() + ": " + std::strerror(errno));
    std::ostringstream text;
    // An empty file sets the fail bit of text, not of in, and so comes back as an empty string
    // without an error.
    text << in.rdbuf();
    if (in.bad()) throw kibo::IOError("Could not read " + path.string());
    return text.str();
}

}  // namespace KiboUtils::Data::IO
