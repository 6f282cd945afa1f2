#pragma once
// Temporary copies of packaged videos in the app's data folder ("kibo_tmp." + extension), made in
// the background. Stands in for the shared temporary-file utility until the player can use it.

#include <future>
#include <string>

namespace KiboUtils::Interface::Video {

struct StreamingAssetsLoadResult {
    bool Success = false;
    std::string FileName;  // the copy's absolute path on success
};

class TempVideoFiles {
public:
    // A free path for a temporary file with this extension, or "" when none can be had.
    static std::string GetTempFile(std::string extension);
    // Copies a file of the packaged raw-asset folder to a temporary file on a worker thread.
    static std::future<StreamingAssetsLoadResult> GetRawFileFromStreamingAsset(const std::string& assetName);
    // Deletes every "kibo_tmp*.*" directly in the data folder; false when one could not be deleted.
    static bool CleanTempFiles(bool canClean);
};

}  // namespace KiboUtils::Interface::Video
