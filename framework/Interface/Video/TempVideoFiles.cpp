/*
 * Copies a packaged video to a temporary file on a worker thread and delivers the outcome through
 * a future. Failures that the worker handles arrive as a result with Success false and an empty
 * FileName.
 */
#include "framework/Interface/Video/TempVideoFiles.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Data/IO/IOUtility.h"

namespace KiboUtils::Interface::Video {

namespace fs = std::filesystem;
using Data::IO::IOUtility;

std::future<StreamingAssetsLoadResult> TempVideoFiles::GetRawFileFromStreamingAsset(const std::string& assetName) {
    fs::path source = kibo::Platform::get().rawAssetFolder() / assetName;
    std::string extension = fs::path(assetName).extension().string();
    // The paths are captured by value because the worker can outlive this call. Destroying the
    // returned future blocks until the copy has ended.
    return std::async(std::launch::async, [source, extension] {
        StreamingAssetsLoadResult result;
        std::ifstream in(source, std::ios::binary);
        if (!in) return result;
        std::optional<std::string> written;
        try {
            written = IOUtility::WriteToTempFile(&in, 0, extension);
        } catch (const std::exception& e) {
            kibo::Console::warning(std::string("Copy of \"") + source.string() + "\" failed: " + e.what());
        }
        // A read error can end the copy early yet still leave a file, so bad() is checked as well
        // and the partial file removed. Reaching the end of the input does not set bad().
        if (!written || in.bad()) {
            std::error_code ec;
            if (written) fs::remove(*written, ec);
            return result;
        }
        std::error_code ec;
        fs::path absolute = fs::absolute(*written, ec);
        result.Success = true;
        // If the absolute path cannot be worked out, the path as written is returned and the copy
        // still counts as a success.
        result.FileName = (ec ? fs::path(*written) : absolute).string();
        return result;
    });
}

}  // namespace KiboUtils::Interface::Video
