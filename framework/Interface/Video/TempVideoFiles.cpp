#include "framework/Interface/Video/TempVideoFiles.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"

namespace KiboUtils::Interface::Video {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxCandidates = 50;
constexpr std::size_t kChunk = 1 << 20;

fs::path tempFolder() {
    fs::path folder = kibo::Platform::get().dataFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

// Runs on the worker: a plain copy in chunks, the copy removed when it fails half-way.
StreamingAssetsLoadResult copyFile(const fs::path& source, const fs::path& target) {
    StreamingAssetsLoadResult result;
    std::ifstream in(source, std::ios::binary);
    if (!in) return result;
    {
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (!out) return result;
        std::vector<char> buffer(kChunk);
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            if (in.gcount() > 0) out.write(buffer.data(), in.gcount());
        }
        out.flush();
        if (in.bad() || !out) {
            out.close();
            std::error_code ec;
            fs::remove(target, ec);
            return result;
        }
    }
    result.Success = true;
    result.FileName = target.string();
    return result;
}

}  // namespace

std::string TempVideoFiles::GetTempFile(std::string extension) {
    while (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
    std::error_code absoluteError;
    fs::path folder = fs::absolute(tempFolder(), absoluteError);
    fs::path candidate = folder / ("kibo_tmp." + extension);
    for (int i = 0; i < kMaxCandidates; ++i) {
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return candidate.string();
        if (fs::remove(candidate, ec) && !ec) return candidate.string();
        kibo::Console::error("Could not delete old temp....");
        candidate = folder / ("kibo_tmp" + std::to_string(i) + "+." + extension);
    }
    return {};
}

std::future<StreamingAssetsLoadResult> TempVideoFiles::GetRawFileFromStreamingAsset(const std::string& assetName) {
    fs::path source = kibo::Platform::get().rawAssetFolder() / assetName;
    std::string target = GetTempFile(fs::path(assetName).extension().string());
    if (target.empty()) {
        std::promise<StreamingAssetsLoadResult> failed;
        failed.set_value({});
        return failed.get_future();
    }
    return std::async(std::launch::async, [source, target] {
        StreamingAssetsLoadResult result = copyFile(source, target);
        if (!result.Success) {
            std::error_code ec;
            fs::remove(target, ec);
        }
        return result;
    });
}

bool TempVideoFiles::CleanTempFiles(bool canClean) {
    if (!canClean) return true;
    fs::path folder = kibo::Platform::get().dataFolder();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return true;
    bool allGone = true;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("kibo_tmp", 0) != 0 || name.find('.') == std::string::npos) continue;
        std::error_code removeError;
        if (!fs::remove(entry.path(), removeError) || removeError) allGone = false;
    }
    return allGone;
}

}  // namespace KiboUtils::Interface::Video
