#pragma once
// The save-file cipher: UTF-8 text, DES in CBC mode with PKCS #7 padding, standard Base64. Key and
// initialisation vector are the eight ASCII bytes of the product's save-file secret.

#include <array>
#include <optional>
#include <string>

#include "framework/Data/IO/Common/ICrypto.h"

namespace KiboUtils::Data {

class Crypto : public IO::Common::ICrypto {
public:
    // Uses the configured secret; raises kibo::CryptographicError when none was configured.
    Crypto();
    // Raises kibo::ArgumentError unless the secret is eight ASCII characters.
    explicit Crypto(const std::string& secret);

    std::string Encrypt(const std::string& originalString) override;
    // Raises kibo::FormatError for text that is not Base64 and kibo::CryptographicError for cipher
    // text that does not decrypt with this key.
    std::string Decrypt(const std::string& cryptedString) override;

    // The product's secret, set once at start-up; raises kibo::ArgumentError for a malformed one.
    static void Configure(const std::string& secret);
    static bool IsConfigured();
    // Forgets the configured secret (tests).
    static void ResetConfiguration();
    static bool IsValidSecret(const std::string& secret);

private:
    std::array<unsigned char, 8> bytes{};
};

}  // namespace KiboUtils::Data
