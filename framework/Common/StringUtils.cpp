/*
 * Text helpers that work on bytes, except for accent removal, which goes through utf8proc and
 * throws FormatError on invalid UTF-8. The number functions share parseInt, which reports failure
 * by its result; only stringToResolution turns that into an exception. NormalizeFileName builds on
 * trim and RemoveAccents, so it can throw as well.
 */
#include "framework/Common/StringUtils.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <memory>

#include <utf8proc.h>

#include "engine/core/Errors.h"
#include "framework/Common/Base64.h"

namespace KiboUtils::Common {
namespace {

constexpr const char* kBlanks = " \t\r\n\v\f";

std::string trim(std::string_view text) {
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(kBlanks);
    return std::string(text.substr(first, last - first + 1));
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the pattern, as
    // when WordWrap puts spaces around a line feed, is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Adjacent spaces give empty pieces, and an empty text gives one empty piece, so the result is
// never empty.
std::vector<std::string> splitAtSpaces(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// A 32-bit integer with optional blanks around it and one leading sign.
bool parseInt(std::string_view text, int& out) {
    std::string body = trim(text);
    std::string_view digits = body;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return false;
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Checked at each digit, so a long row of digits cannot overflow the wider type. One above
        // the maximum is let through because 2147483648 is valid after a minus; the range check
        // after the loop refuses it without one.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return false;
    out = static_cast<int>(value);
    return true;
}

using Utf8Buffer = std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)>;

// utf8proc allocates the result with malloc and ends it with a zero byte; the returned buffer owns
// it and releases it with free.
Utf8Buffer mapUtf8(std::string_view text, int options) {
    utf8proc_uint8_t* mapped = nullptr;
    utf8proc_ssize_t length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                           static_cast<utf8proc_ssize_t>(text.size()), &mapped,
                                           static_cast<utf8proc_option_t>(options));
    if (length < 0) throw kibo::FormatError(std::string("The text is not valid UTF-8: ") + utf8proc_errmsg(length));
    return Utf8Buffer(mapped, &std::free);
}

}  // namespace

// Line feeds get spaces around them so that they become pieces of their own, which force a break.
// With "\n" and a width of 10, "a b\nc" splits into a, b, the feed and c, and gives the lines "a
// b" and "c": the feed is trimmed to nothing as the next line starts. A word longer than the width
// is kept whole.
std::vector<std::string> StringUtils::WordWrap(const std::string& input, int nrChar, const std::string& lineFeed) {
    std::string spaced = input;
    replaceAll(spaced, lineFeed, " " + lineFeed + " ");
    std::vector<std::string> pieces = splitAtSpaces(spaced);
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        // Lengths are in bytes, and the added one is the joining space: at width 5, "ab" and "cd"
        // make 2 + 2 + 1 = 5 and share a line.
        bool fits = static_cast<long long>(current.size() + piece.size()) + 1 <= nrChar && piece != lineFeed;
        if (fits) {
            if (i == 0) {
                current += piece;
            } else {
                current += (current.empty() ? "" : " ") + trim(piece);
            }
        } else {
            lines.push_back(current);
            current = trim(piece);
        }
    }
    lines.push_back(current);
    return lines;
}

std::string StringUtils::Base64Encode(const std::string& plainText) { return EncodeBase64Bytes(plainText); }

std::string StringUtils::Base64Decode(const std::string& base64EncodedData) {
    return DecodeBase64Bytes(base64EncodedData);
}

std::string StringUtils::resolutionToString(Resolution rez) {
    return std::to_string(rez.width) + "x" + std::to_string(rez.height);
}

// Needs exactly one lower-case x. Each half goes through parseInt, so blanks around the numbers
// are accepted, while an x at either end leaves an empty half and throws.
Resolution StringUtils::stringToResolution(const std::string& rez) {
    const kibo::FormatError wrongFormat("Input string was in wrong format, accaptable format is for ex. 1024x768");
    std::size_t x = rez.find('x');
    if (x == std::string::npos || rez.find('x', x + 1) != std::string::npos) throw wrongFormat;
    Resolution result;
    if (!parseInt(std::string_view(rez).substr(0, x), result.width) ||
        !parseInt(std::string_view(rez).substr(x + 1), result.height) || result.width == -1 || result.height == -1)
        throw wrongFormat;
    return result;
}

bool StringUtils::isInt(char c) { return c >= '0' && c <= '9'; }

bool StringUtils::isInt(const std::string& text) { return TryParseInt(text).has_value(); }

std::optional<int> StringUtils::TryParseInt(std::string_view text) {
    int value = 0;
    if (!parseInt(text, value)) return std::nullopt;
    return value;
}

std::string StringUtils::RemoveAccents(const std::string& text) {
    Utf8Buffer decomposed = mapUtf8(text, UTF8PROC_DECOMPOSE);
    std::string kept;
    const utf8proc_uint8_t* at = decomposed.get();
    utf8proc_int32_t codepoint = 0;
    for (utf8proc_ssize_t n; *at && (n = utf8proc_iterate(at, -1, &codepoint)) > 0; at += n) {
        // Decomposition has split an accented letter into its base and combining marks, so "é" is
        // now "e" and a nonspacing mark, which is dropped here. A letter with no decomposition,
        // such as "ø", stays as it is.
        if (utf8proc_category(codepoint) == UTF8PROC_CATEGORY_MN) continue;
        utf8proc_uint8_t encoded[4];
        kept.append(reinterpret_cast<char*>(encoded), static_cast<std::size_t>(utf8proc_encode_char(codepoint, encoded)));
    }
    // Joins again what was split but not dropped, such as Hangul syllables.
    Utf8Buffer composed = mapUtf8(kept, UTF8PROC_COMPOSE);
    return reinterpret_cast<const char*>(composed.get());
}

std::string StringUtils::DetectNewLine(const std::string& originalString) {
    // Must be tested first, since "\r\n" contains both of the others. One such pair decides for
    // the whole text, even among single line feeds.
    if (originalString.find("\r\n") != std::string::npos) return "\r\n";
    if (originalString.find('\n') != std::string::npos) return "\n";
    if (originalString.find('\r') != std::string::npos) return "\r";
    return "\n";
}

std::string StringUtils::NormalizeFileName(const std::string& filename) {
    std::string name = trim(filename);
    for (char& c : name)
        if (c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '(' || c == ')') c = '_';
    name = RemoveAccents(name);
    // Runs after the accents are gone, because a dropped mark can bring two underscores together.
    // Each search starts from the front, so longer runs shrink to one: "My (é) file" becomes
    // "My__é__file", then "My__e__file", then "My_e_file".
    for (std::size_t at = name.find("__"); at != std::string::npos; at = name.find("__")) name.replace(at, 2, "_");
    return name;
}

}  // namespace KiboUtils::Common
