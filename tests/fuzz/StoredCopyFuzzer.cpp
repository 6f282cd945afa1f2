// Feeds arbitrary stored copies to the reading path of the storage layers: decrypt, decrypt a second
// time when the first result is no JSON, and the document test of the save file. Nothing may crash;
// every bad copy must end in an error the save file catches.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "framework/Data/Crypto.h"
#include "framework/Data/IO/Common/AbstractSaveFileIO.h"
#include "framework/Data/SaveFileDocument.h"

namespace {

class StoredCopyReader : public KiboUtils::Data::IO::Common::AbstractSaveFileIO<KiboUtils::Data::Crypto> {
public:
    std::string Read(const std::string& stored) { return DecryptStored(stored, "Could not parse data"); }
    std::string ReadFile(const std::string&, const std::string&, bool) override { return {}; }
    void WriteFile(const std::string&, const std::string&, const std::string&, bool) override {}
    bool SaveFileExists(const std::string&, const std::string&) override { return false; }
    std::string Name() const override { return "StoredCopyReader"; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool configured = (KiboUtils::Data::Crypto::Configure("K1b0Rev!"), true);
    (void)configured;
    static StoredCopyReader reader;
    try {
        std::string text = reader.Read(std::string(reinterpret_cast<const char*>(data), size));
        (void)KiboUtils::Data::ParseSaveFileDocument(text);
    } catch (const std::exception&) {
        // An unreadable copy: the save file goes on with its next layer.
    }
    return 0;
}
