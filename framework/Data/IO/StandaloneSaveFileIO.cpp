/*
 * Stores each save as its own .sav file below the documents folder, writing on a worker thread and
 * reading on the caller's. WriteFile makes the folder, the stored text and the path first, then
 * hands them to writer_, which carries one write at a time. WaitForWrite is the join that both the
 * next WriteFile and the destructor go through. ReadFile does not join, so call WaitForWrite first
 * to read back a write just started.
 */
#include "framework/Data/IO/StandaloneSaveFileIO.h"

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Data/IO/IOUtility.h"

namespace KiboUtils::Data::IO {

StandaloneSaveFileIO::StandaloneSaveFileIO() : baseFolder(kibo::Platform::get().documentsFolder()) {}

StandaloneSaveFileIO::~StandaloneSaveFileIO() { WaitForWrite(); }

std::filesystem::path StandaloneSaveFileIO::PathOf(const std::string& folderName, const std::string& fileName) const {
    return baseFolder / folderName / (fileName + ".sav");
}

bool StandaloneSaveFileIO::SaveFileExists(const std::string& folderName, const std::string& fileName) {
    std::error_code ec;
    // With the error_code overload a file-system error counts as "no such file" instead of
    // raising.
    return std::filesystem::is_regular_file(PathOf(folderName, fileName), ec);
}

std::string StandaloneSaveFileIO::ReadFile(const std::string& folderName, const std::string& fileName, bool encrypted) {
    std::string text = IOUtility::ReadWholeFile(PathOf(folderName, fileName));
    return encrypted ? DecryptStored(text, "Cpuld not parse data") : text;
}

void StandaloneSaveFileIO::WaitForWrite() {
    if (writer_.joinable()) writer_.join();
}

void StandaloneSaveFileIO::WriteFile(const std::string& folderName, const std::string& fileName, const std::string& data,
                                     bool encrypted) {
    // Assigning to a std::thread that is still joinable ends the process, so the previous write is
    // joined first; the caller blocks while it lasts.
    WaitForWrite();
    std::error_code ec;
    std::filesystem::create_directories(baseFolder / folderName, ec);
    if (ec) {
        // This failure is raised on the calling thread, before a worker is started.
        RaiseWriteComplete(false);
        return;
    }
    std::string stored = encrypted ? crypto.Encrypt(data) : data;
    std::filesystem::path path = PathOf(folderName, fileName);
    writer_ = std::thread([this, path, stored = std::move(stored)] {
        kibo::Console::log("Writing to " + path.string());
        for (int attempt = 1; attempt <= MAX_RETRIES; ++attempt) {
            try {
                IOUtility::ReplaceFileAtomically(path, stored);
                RaiseWriteComplete(true);
                return;
            } catch (const std::exception&) {
                // No pause follows the last attempt: five failures take four pauses, 800 ms in
                // all.
                if (attempt < MAX_RETRIES) std::this_thread::sleep_for(RETRY_PAUSE);
            }
        }
        RaiseWriteComplete(false);
    });
}

}  // namespace KiboUtils::Data::IO
