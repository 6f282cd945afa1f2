#pragma once
// The outcome of copying a packaged raw asset to a temporary file.

#include <optional>
#include <string>

namespace KiboUtils::Data::IO {

struct StreamingAssetsLoadResult {
    bool Success = false;
    std::optional<std::string> FileName;  // the extracted file's path
};

}  // namespace KiboUtils::Data::IO
