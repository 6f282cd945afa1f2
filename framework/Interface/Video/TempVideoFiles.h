#pragma once
// The background copy of a packaged video to a temporary file of the data folder.

#include <future>
#include <string>

namespace KiboUtils::Interface::Video {

struct StreamingAssetsLoadResult {
    bool Success = false;
    std::string FileName;  // the copy's absolute path on success
};

class TempVideoFiles {
public:
    // Copies a file of the packaged raw-asset folder to "kibo_tmp." + its extension on a worker
    // thread. A copy that fails half-way is removed.
    static std::future<StreamingAssetsLoadResult> GetRawFileFromStreamingAsset(const std::string& assetName);
};

}  // namespace KiboUtils::Interface::Video
