/*
 * Turns text into Base64 cipher text and back with a key held per object, and keeps a process-wide
 * secret from which default-constructed objects take that key. Configure has to run before the
 * first default construction, and secretMutex guards the shared secret against concurrent use.
 * Encrypt goes through run and then Base64; Decrypt takes the opposite way and finally settles the
 * text encoding from a byte-order mark, converting UTF-16 to UTF-8. OpenSSL failures surface as
 * kibo::CryptographicError.
 */
#include "framework/Data/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/core/Errors.h"
#include "framework/Common/Base64.h"

namespace KiboUtils::Data {
namespace {

std::mutex secretMutex;
std::optional<std::string> configuredSecret;

// DES lives in OpenSSL's legacy provider; it is loaded into a context of our own so that the rest
// of the process keeps the default provider set.
const EVP_CIPHER* desCbc() {
    // The initialiser runs once per process, and a failure sticks: the null cipher is kept, so
    // later calls raise again without another load attempt. On success the context and the cipher
    // stay for the life of the process.
    static const EVP_CIPHER* cipher = [] {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        if (!context || !OSSL_PROVIDER_load(context, "legacy") || !OSSL_PROVIDER_load(context, "default"))
            return static_cast<EVP_CIPHER*>(nullptr);
        return EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
    }();
    if (!cipher) throw kibo::CryptographicError("DES-CBC is not available: OpenSSL's legacy provider could not be loaded.");
    return cipher;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string run(const std::array<unsigned char, 8>& key, const std::string& input, bool encrypt) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), desCbc(), key.data(), key.data(), encrypt ? 1 : 0, nullptr) != 1)
        throw kibo::CryptographicError("The DES cipher could not be set up.");
    // PKCS #7 padding adds one to eight bytes, which the spare sixteen cover: 13 bytes become 16,
    // of which Update writes 8 and Final the other 8.
    std::string out(input.size() + 16, '\0');
    int written = 0, last = 0;
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), outBytes + written, &last) != 1) {
        // Empties this thread's OpenSSL error queue, so that the failure is not mistaken for one
        // of a later call.
        ERR_clear_error();
        throw kibo::CryptographicError(encrypt ? "The text could not be encrypted."
                                               : "Padding is invalid and cannot be removed.");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 text after its byte-order mark, as UTF-8; unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(const std::string& bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](std::size_t at) {
        auto hi = static_cast<unsigned char>(bytes[at + (bigEndian ? 0 : 1)]);
        auto lo = static_cast<unsigned char>(bytes[at + (bigEndian ? 1 : 0)]);
        return static_cast<char32_t>(hi << 8 | lo);
    };
    // Starts behind the two-byte mark; an odd byte at the end is dropped.
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        char32_t c = unit(at);
        if (c >= 0xD800 && c < 0xDC00 && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 && unit(at + 2) < 0xE000) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600; the extra step of two below
            // skips the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace

bool Crypto::IsValidSecret(const std::string& secret) {
    // The length check also keeps std::copy in the constructors within the eight-byte array.
    return secret.size() == 8 &&
           std::all_of(secret.begin(), secret.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
}

// Copies the secret, so a later Configure or ResetConfiguration leaves existing objects with their
// old key.
Crypto::Crypto() {
    std::lock_guard lock(secretMutex);
    if (!configuredSecret)
        throw kibo::CryptographicError("The save-file secret is not configured (SAVE_FILE_SECRET of ProductConfig).");
    std::copy(configuredSecret->begin(), configuredSecret->end(), bytes.begin());
}

Crypto::Crypto(const std::string& secret) {
    if (!IsValidSecret(secret))
        throw kibo::ArgumentError("The save-file secret must be eight ASCII characters.", "secret");
    std::copy(secret.begin(), secret.end(), bytes.begin());
}

void Crypto::Configure(const std::string& secret) {
    // Checked before anything is stored, so a refused secret leaves the previous one in place.
    if (!IsValidSecret(secret))
        throw kibo::ArgumentError("The save-file secret must be eight ASCII characters.", "secret");
    std::lock_guard lock(secretMutex);
    configuredSecret = secret;
}

bool Crypto::IsConfigured() {
    std::lock_guard lock(secretMutex);
    return configuredSecret.has_value();
}

void Crypto::ResetConfiguration() {
    std::lock_guard lock(secretMutex);
    configuredSecret.reset();
}

std::string Crypto::Encrypt(const std::string& originalString) {
    if (originalString.empty())
        throw kibo::ArgumentNullError("originalString", "The string which needs to be encrypted can not be null.");
    // Twenty bytes of text become 24 of cipher text and 32 Base64 characters.
    return Common::EncodeBase64Bytes(run(bytes, originalString, true));
}

std::string Crypto::Decrypt(const std::string& cryptedString) {
    if (cryptedString.empty())
        throw kibo::ArgumentNullError("cryptedString", "The string which needs to be decrypted can not be null.");
    std::string plain = run(bytes, Common::DecodeBase64Bytes(cryptedString), false);
    // Text is UTF-8 unless a byte-order mark says otherwise; the mark is not part of the text.
    if (plain.rfind("\xEF\xBB\xBF", 0) == 0) return plain.substr(3);
    if (plain.rfind("\xFF\xFE", 0) == 0) return utf16ToUtf8(plain, false);
    if (plain.rfind("\xFE\xFF", 0) == 0) return utf16ToUtf8(plain, true);
    return plain;
}

}  // namespace KiboUtils::Data
