/*
 * Checks the text helpers for wrapping, Base64, resolutions, integers, accents, file names and
 * line ends. The calls are static and the tests share nothing, so each can be read alone, mostly
 * as pairs of input and expected result. Malformed text has to raise FormatError, whereas isInt
 * just answers false.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "framework/Common/StringUtils.h"

namespace {

using KiboUtils::Common::Resolution;
using KiboUtils::Common::StringUtils;

TEST(StringUtilsTest, WordWrapBuildsLinesGreedily) {
    struct Case {
        std::string input;
        int width;
        std::vector<std::string> lines;
    };
    // At width 5, "aa bb" fits exactly and adding " cc" would make 8, so cc starts a new line. A
    // word longer than the width is not split: the line before it is closed even though it is
    // empty, hence the leading "". Empty input still yields one line.
    const Case cases[] = {
        {"aa bb cc", 5, {"aa bb", "cc"}},
        {"aa bb cc", 20, {"aa bb cc"}},
        {"aa\nbb", 20, {"aa", "bb"}},
        {"", 5, {""}},
        {"toolongword x", 4, {"", "toolongword", "x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::WordWrap(c.input, c.width, "\n"), c.lines) << c.input;
}

TEST(StringUtilsTest, Base64RoundTripsUtf8AndRejectsOtherText) {
    // The text is four bytes in UTF-8, 41 6E C4 83, so the last one needs a second group with two
    // padding signs.
    EXPECT_EQ(StringUtils::Base64Encode("Ană"), "QW7Egw==");
    EXPECT_EQ(StringUtils::Base64Decode("QW7Egw=="), "Ană");
    EXPECT_EQ(StringUtils::Base64Decode(StringUtils::Base64Encode("")), "");
    // In turn: seven characters, a sign outside the alphabet, padding inside a group, and nine
    // characters.
    for (const char* bad : {"QW7Egw=", "QW7E*w==", "Q=7Egw==", "QW7Egw==="})
        EXPECT_THROW(StringUtils::Base64Decode(bad), kibo::FormatError) << bad;
}

TEST(StringUtilsTest, ResolutionsHaveOneXAndTwoIntegers) {
    EXPECT_EQ(StringUtils::resolutionToString({1024, 768}), "1024x768");
    EXPECT_EQ(StringUtils::stringToResolution("1024x768"), (Resolution{1024, 768}));
    // Covers a second x, no x, a negative on either side, missing digits and a number too large
    // for an int; they share one message.
    for (const char* bad : {"1024x768x2", "1024", "-1x768", "1024x-1", "axb", "x", "99999999999x1"}) {
        try {
            StringUtils::stringToResolution(bad);
            ADD_FAILURE() << bad;
        } catch (const kibo::FormatError& e) {
            EXPECT_STREQ(e.what(), "Input string was in wrong format, accaptable format is for ex. 1024x768");
        }
    }
}

TEST(StringUtilsTest, IntegerTests) {
    EXPECT_TRUE(StringUtils::isInt('7'));
    EXPECT_FALSE(StringUtils::isInt('x'));
    EXPECT_TRUE(StringUtils::isInt(std::string(" -42 ")));
    // The largest 32-bit int is accepted and the next number is not, so overflow counts as not
    // being an int.
    EXPECT_TRUE(StringUtils::isInt(std::string("2147483647")));
    EXPECT_FALSE(StringUtils::isInt(std::string("2147483648")));
    EXPECT_FALSE(StringUtils::isInt(std::string("4a")));
    EXPECT_FALSE(StringUtils::isInt(std::string("")));
}

TEST(StringUtilsTest, AccentsAndFileNames) {
    EXPECT_EQ(StringUtils::RemoveAccents("ăâîșțéÅ"), "aaisteA");
    // The leading space is dropped, and each run of other characters becomes one underscore: " ("
    // gives the first and ")" the second.
    EXPECT_EQ(StringUtils::NormalizeFileName(" Ana (2) "), "Ana_2_");
    EXPECT_EQ(StringUtils::NormalizeFileName("Pădure\t\tmare"), "Padure_mare");
    // The byte FF occurs nowhere in valid UTF-8.
    EXPECT_THROW(StringUtils::RemoveAccents("\xff\xfe"), kibo::FormatError);
}

TEST(StringUtilsTest, DetectNewLinePrefersCrLf) {
    // The lone line feed comes first in the text, yet the pair wins; text without a line end falls
    // back to a line feed.
    EXPECT_EQ(StringUtils::DetectNewLine("a\nb\r\nc"), "\r\n");
    EXPECT_EQ(StringUtils::DetectNewLine("a\nb"), "\n");
    EXPECT_EQ(StringUtils::DetectNewLine("a\rb"), "\r");
    EXPECT_EQ(StringUtils::DetectNewLine("ab"), "\n");
}

}  // namespace
