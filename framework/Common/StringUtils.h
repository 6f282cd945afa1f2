#pragma once
// The framework's small text functions: word wrap, Base64 text, resolutions, integer tests, accent
// removal, line-break detection and file-name normalisation.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KiboUtils::Common {

// A screen resolution in pixels (the refresh rate is not part of its text form).
struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

class StringUtils {
public:
    StringUtils() = delete;

    static std::vector<std::string> WordWrap(const std::string& input, int nrChar, const std::string& lineFeed);
    // UTF-8 text to standard Base64 and back; Base64Decode raises kibo::FormatError for text that is
    // not Base64.
    static std::string Base64Encode(const std::string& plainText);
    static std::string Base64Decode(const std::string& base64EncodedData);
    static std::string resolutionToString(Resolution rez);
    // "1024x768"; anything else raises kibo::FormatError.
    static Resolution stringToResolution(const std::string& rez);
    static bool isInt(char c);
    // A 32-bit integer with optional surrounding blanks and sign.
    static bool isInt(const std::string& text);
    // The value of such an integer, or nothing.
    static std::optional<int> TryParseInt(std::string_view text);
    // Raises kibo::FormatError for text that is not UTF-8.
    static std::string RemoveAccents(const std::string& text);
    static std::string DetectNewLine(const std::string& originalString);
    static std::string NormalizeFileName(const std::string& filename);
};

}  // namespace KiboUtils::Common
