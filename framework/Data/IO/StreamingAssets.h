#pragma once
// Copies a file of the packaged raw-asset folder (videos) to a temporary file, on a worker thread.

#include <future>
#include <string>

#include "framework/Data/IO/StreamingAssetsLoadResult.h"

namespace KiboUtils::Data::IO {

// The caller polls the result once per frame and continues on its own thread. A failed copy removes
// the temporary files.
std::future<StreamingAssetsLoadResult> GetRawFileFromStreamingAsset(const std::string& assetName);

}  // namespace KiboUtils::Data::IO
