// The copy of packaged raw assets to temporary files.

#include <filesystem>
#include <fstream>

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Data/IO/IOUtility.h"

namespace KiboUtils::Data::IO {

std::future<StreamingAssetsLoadResult> IOUtility::GetRawFileFromStreamingAsset(const std::string& assetName) {
    std::filesystem::path source = kibo::Platform::get().rawAssetFolder() / assetName;
    // The lambda holds its own copies of the path and name, because the worker outlives this call.
    // A future made with launch::async waits for its task when destroyed, so the caller must keep
    // it while polling.
    return std::async(std::launch::async, [source, assetName] {
        StreamingAssetsLoadResult result;
        std::string extension = source.extension().string();
        // Only asks whether a path can be had; the path itself is dropped. On failure the result
        // keeps Success false.
        if (!IOUtility::GetTempFile(extension)) return result;
        try {
            std::ifstream in(source, std::ios::binary);
            if (!in) throw std::runtime_error("missing asset");
            std::string path = IOUtility::WriteToTempFile(&in, 0, extension);
            kibo::Console::log("Extracted " + assetName + " to " + path);
            result.Success = true;
            result.FileName = path;
        } catch (const std::exception&) {
            IOUtility::CleanTempFiles(true);
        }
        return result;
    });
}

}  // namespace KiboUtils::Data::IO
