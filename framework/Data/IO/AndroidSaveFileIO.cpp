/*
 * Keeps each save as one file in the data folder, ignoring the folder name that callers pass.
 * Writes replace the file as a whole and report through the completion event; reads raise their
 * errors directly.
 */
#include "framework/Data/IO/AndroidSaveFileIO.h"

#include "engine/platform/Platform.h"
#include "framework/Data/IO/IOUtility.h"

namespace KiboUtils::Data::IO {

std::filesystem::path AndroidSaveFileIO::PathOf(const std::string& fileName) {
    return kibo::Platform::get().dataFolder() / (fileName + ".sav");
}

bool AndroidSaveFileIO::SaveFileExists(const std::string&, const std::string& fileName) {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

std::string AndroidSaveFileIO::ReadFile(const std::string&, const std::string& fileName, bool encrypted) {
    std::string text = IOUtility::ReadWholeFile(PathOf(fileName));
    return encrypted ? DecryptStored(text, "Could not parse data") : text;
}

void AndroidSaveFileIO::WriteFile(const std::string&, const std::string& fileName, const std::string& data, bool encrypted) {
    // Encryption stands outside the try block: if it fails, the error reaches the caller, the old
    // file stays and no completion event is raised.
    std::string stored = encrypted ? crypto.Encrypt(data) : data;
    bool success = true;
    try {
        std::filesystem::create_directories(PathOf(fileName).parent_path());
        IOUtility::ReplaceFileAtomically(PathOf(fileName), stored);
    } catch (const std::exception&) {
        success = false;
    }
    RaiseWriteComplete(success);
}

}  // namespace KiboUtils::Data::IO
