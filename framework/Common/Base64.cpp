/*
 * Converts bytes to and from Base64 with OpenSSL's block functions. Decoding first drops white
 * space and checks length, alphabet and padding itself, then trims the bytes that stand for
 * padding from the decoded result.
 */
#include "framework/Common/Base64.h"

#include <openssl/evp.h>

#include "engine/core/Errors.h"

namespace KiboUtils::Common {
namespace {

bool isBase64Char(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

[[noreturn]] void notBase64() {
    throw kibo::FormatError(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
        "characters, or an illegal character among the padding characters.");
}

}  // namespace

std::string EncodeBase64Bytes(std::string_view bytes) {
    // Four characters for each started group of three bytes: 4 bytes give 4 * (6 / 3) = 8. OpenSSL
    // also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::string DecodeBase64Bytes(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (unsigned char c : text)
        if (!isBlank(c)) compact.push_back(static_cast<char>(c));
    if (compact.size() % 4 != 0) notBase64();
    std::size_t padding = 0;
    for (std::size_t i = 0; i < compact.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(compact[i]);
        if (c == '=') {
            // Once padding has begun, any other character is refused, so it can only stand at the
            // end.
            ++padding;
        } else if (padding > 0 || !isBase64Char(c)) {
            notBase64();
        }
    }
    if (padding > 2) notBase64();
    if (compact.empty()) return {};
    std::string out(3 * (compact.size() / 4), '\0');
    int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(compact.data()), static_cast<int>(compact.size()));
    if (written < 0) notBase64();
    // OpenSSL counts padding as zero bytes: "TQ==" decodes to 3 bytes, and taking off 2 leaves the
    // single byte "M".
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

}  // namespace KiboUtils::Common
