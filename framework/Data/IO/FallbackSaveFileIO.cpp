/*
 * Keeps each save as one string in the shared preference store and ignores the folder name. A
 * missing entry raises an error on reading, while a store failure during SaveFileExists counts as
 * absent.
 */
#include "framework/Data/IO/FallbackSaveFileIO.h"

#include "engine/platform/PreferenceStore.h"

namespace KiboUtils::Data::IO {

bool FallbackSaveFileIO::SaveFileExists(const std::string&, const std::string& fileName) {
    try {
        return kibo::PreferenceStore::shared().hasKey(fileName);
    } catch (const std::exception&) {
        return false;
    }
}

std::string FallbackSaveFileIO::ReadFile(const std::string&, const std::string& fileName, bool encrypted) {
    std::optional<std::string> text = kibo::PreferenceStore::shared().getString(fileName);
    if (!text) throw kibo::IOError("Could not read SaveFile!");
    return encrypted ? DecryptStored(*text, "Could not parse data") : *text;
}

void FallbackSaveFileIO::WriteFile(const std::string&, const std::string& fileName, const std::string& data, bool encrypted) {
    bool success = true;
    try {
        // Encryption is inside the try block here, so its failure arrives as a false completion
        // event, unlike in AndroidSaveFileIO, where it reaches the caller.
        std::string stored = encrypted ? crypto.Encrypt(data) : data;
        kibo::PreferenceStore& store = kibo::PreferenceStore::shared();
        store.setString(fileName, stored);
        store.save();
    } catch (const std::exception&) {
        success = false;
    }
    RaiseWriteComplete(success);
}

}  // namespace KiboUtils::Data::IO
