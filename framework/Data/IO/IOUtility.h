#pragma once
// File helpers of the persistence and video code: temporary files in the data folder, free space,
// the copy of packaged raw assets, and the atomic replacement of a whole file.

#include <cstdint>
#include <filesystem>
#include <future>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "framework/Data/IO/StreamingAssetsLoadResult.h"

namespace KiboUtils::Data::IO {

class IOUtility {
public:
    IOUtility() = delete;

    static std::string GetTempFolder();
    // A free "kibo_tmp.<extension>" path, or none when no candidate could be freed.
    static std::optional<std::string> GetTempFile(const std::string& extension);
    static std::string WriteToTempFile(const std::vector<std::uint8_t>& data, const std::string& extension);
    // Copies a stream in 1 MiB chunks; raises kibo::IOError when space or a path is lacking.
    static std::string WriteToTempFile(std::istream* source, std::int64_t sourceLength, const std::string& extension);
    static bool CleanTempFiles(bool canClean);
    // Free bytes on the volume of path (the data folder when empty); the largest value when unknown.
    static std::int64_t GetAvailableSpace(const std::optional<std::string>& path = std::nullopt);
    // Copies a file of the packaged raw-asset folder (videos) to a temporary file on a worker thread.
    // The caller polls the result once per frame and continues on its own thread; a failed copy
    // removes the temporary files.
    static std::future<StreamingAssetsLoadResult> GetRawFileFromStreamingAsset(const std::string& assetName);

    // Replaces the whole file: the contents go to a temporary file in the same folder, are flushed to
    // disk and renamed over the old file, so a reader finds either the old or the new contents.
    // Raises kibo::IOError; the old file is left as it was.
    static void ReplaceFileAtomically(const std::filesystem::path& path, const std::string& contents);
    static std::string ReadWholeFile(const std::filesystem::path& path);

    static constexpr std::size_t COPY_CHUNK = 1048576;
};

}  // namespace KiboUtils::Data::IO
