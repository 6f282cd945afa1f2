#pragma once
// The second storage layer of a save file: the platform's preference store, keyed by file name.

#include "framework/Data/Crypto.h"
#include "framework/Data/IO/Common/AbstractSaveFileIO.h"

namespace KiboUtils::Data::IO {

class FallbackSaveFileIO : public Common::AbstractSaveFileIO<Crypto> {
public:
    std::string ReadFile(const std::string& folderName, const std::string& fileName, bool encrypted) override;
    void WriteFile(const std::string& folderName, const std::string& fileName, const std::string& data,
                   bool encrypted) override;
    bool SaveFileExists(const std::string& folderName, const std::string& fileName) override;
    std::string Name() const override { return "FallbackSaveFileIO"; }
};

}  // namespace KiboUtils::Data::IO
