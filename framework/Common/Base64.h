#pragma once
// Standard Base64 ("=" padding, no line breaks) of raw bytes, shared by the text helpers and the
// save-file cipher.

#include <string>
#include <string_view>

namespace KiboUtils::Common {

std::string EncodeBase64Bytes(std::string_view bytes);
// White space inside the text is ignored; anything else that is not standard Base64 raises
// kibo::FormatError.
std::string DecodeBase64Bytes(std::string_view text);

}  // namespace KiboUtils::Common
