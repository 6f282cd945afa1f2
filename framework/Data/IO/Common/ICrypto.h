#pragma once
// The cipher through which the storage layers encrypt and decrypt the text they store.

#include <string>

namespace KiboUtils::Data::IO::Common {

class ICrypto {
public:
    virtual ~ICrypto() = default;
    virtual std::string Encrypt(const std::string& originalString) = 0;
    virtual std::string Decrypt(const std::string& cryptedString) = 0;
};

}  // namespace KiboUtils::Data::IO::Common
