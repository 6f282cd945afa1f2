/*
 * Declares a layer that adds only file access; the cipher, the decryption of stored text and the
 * completion event come from its base.
 */
#pragma once
// The first storage layer of a save file: "<data folder>/<fileName>.sav".

#include <filesystem>

#include "framework/Data/Crypto.h"
#include "framework/Data/IO/Common/AbstractSaveFileIO.h"

namespace KiboUtils::Data::IO {

class AndroidSaveFileIO : public Common::AbstractSaveFileIO<Crypto> {
public:
    std::string ReadFile(const std::string& folderName, const std::string& fileName, bool encrypted) override;
    void WriteFile(const std::string& folderName, const std::string& fileName, const std::string& data,
                   bool encrypted) override;
    bool SaveFileExists(const std::string& folderName, const std::string& fileName) override;
    std::string Name() const override { return "AndroidSaveFileIO"; }

    // Static, so the path is available without an instance, whose Crypto member needs a configured
    // secret.
    static std::filesystem::path PathOf(const std::string& fileName);
};

}  // namespace KiboUtils::Data::IO
