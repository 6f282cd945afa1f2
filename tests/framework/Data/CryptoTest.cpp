/*
 * Compares the text cipher with a known DES-CBC result, then checks round trips, byte order marks,
 * failures and the static secret. The secret serves as both key and initial vector, so equal text
 * under an equal secret gives equal Base64. An instance takes its secret from the constructor or,
 * with no argument, from an earlier Configure call.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "framework/Data/Crypto.h"

namespace {

using KiboUtils::Data::Crypto;

TEST(CryptoTest, MatchesDesCbcWithTheSecretAsKeyAndVector) {
    // openssl enc -des-cbc -K 4b31623052657621 -iv 4b31623052657621 -a
    Crypto crypto("K1b0Rev!");
    // Seven bytes are padded to one block of eight, which Base64 turns into twelve characters.
    EXPECT_EQ(crypto.Encrypt(R"({"a":1})"), "FmU1KlUnQ6Y=");
    EXPECT_EQ(crypto.Decrypt("FmU1KlUnQ6Y="), R"({"a":1})");
}

TEST(CryptoTest, RoundTripsAnyNonEmptyText) {
    Crypto crypto("K1b0Rev!");
    // The lengths matter: eight bytes fill a block, so the padding adds a whole second one, and
    // 5000 bytes are exactly 625 blocks.
    for (std::string text : {std::string("x"), std::string("12345678"), std::string("Înșiruire de stele ★"),
                             std::string(5000, 'q')})
        EXPECT_EQ(crypto.Decrypt(crypto.Encrypt(text)), text);
}

TEST(CryptoTest, AByteOrderMarkSelectsTheEncoding) {
    Crypto crypto("K1b0Rev!");
    EXPECT_EQ(crypto.Decrypt(crypto.Encrypt("\xEF\xBB\xBF{}")), "{}");
    // The length is passed because the text holds zero bytes. After the little-endian mark, 03 01
    // is U+0103, and the mark itself is not part of the result.
    EXPECT_EQ(crypto.Decrypt(crypto.Encrypt(std::string("\xFF\xFE{\0\x03\x01}\0", 8))), "{ă}");
    // Big-endian this time: D83D DE00 is a surrogate pair for U+1F600, which becomes four bytes of
    // UTF-8.
    EXPECT_EQ(crypto.Decrypt(crypto.Encrypt(std::string("\xFE\xFF\0{\xD8\x3D\xDE\x00", 8))), "{\xF0\x9F\x98\x80");
}

TEST(CryptoTest, EmptyTextAndBadInputFail) {
    Crypto crypto("K1b0Rev!");
    try {
        crypto.Encrypt("");
        FAIL();
    } catch (const kibo::ArgumentNullError& e) {
        EXPECT_STREQ(e.what(), "The string which needs to be encrypted can not be null.");
    }
    try {
        crypto.Decrypt("");
        FAIL();
    } catch (const kibo::ArgumentNullError& e) {
        EXPECT_STREQ(e.what(), "The string which needs to be decrypted can not be null.");
    }
    EXPECT_THROW(crypto.Decrypt("not base64!"), kibo::FormatError);
    EXPECT_THROW(crypto.Decrypt("QUJD"), kibo::CryptographicError);  // three bytes: not whole blocks
}

TEST(CryptoTest, AnotherSecretDoesNotDecrypt) {
    std::string stored = Crypto("Other123").Encrypt(R"({"VERSION":10,"SFX_VOLUME":0.5})");
    try {
        std::string text = Crypto("K1b0Rev!").Decrypt(stored);
        EXPECT_NE(text, R"({"VERSION":10,"SFX_VOLUME":0.5})");  // a rare padding match still gives garbage
    } catch (const kibo::CryptographicError&) {
    }
}

TEST(CryptoTest, TheSecretIsConfiguredOnceAndChecked) {
    // The secret is static, so one left by an earlier test has to go before the unconfigured case
    // can be seen.
    Crypto::ResetConfiguration();
    EXPECT_THROW(Crypto(), kibo::CryptographicError);
    // The fourth has the right length of eight bytes, so it is its control character that gets it
    // refused.
    for (const char* bad : {"", "short", "nine chars", "K1b0Rev\x01", "Ke\xc8\x99y12"})
        EXPECT_THROW(Crypto::Configure(bad), kibo::ArgumentError) << bad;
    Crypto::Configure("K1b0Rev!");
    EXPECT_EQ(Crypto().Encrypt(R"({"a":1})"), "FmU1KlUnQ6Y=");
    Crypto::ResetConfiguration();
}

}  // namespace
