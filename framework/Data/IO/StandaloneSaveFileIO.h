#pragma once
// A storage layer in the user's documents folder, "<documents>/<folderName>/<fileName>.sav", written
// on a worker thread with a few attempts. The app's save files do not use it.

#include <filesystem>
#include <thread>

#include "framework/Data/Crypto.h"
#include "framework/Data/IO/Common/AbstractSaveFileIO.h"

namespace KiboUtils::Data::IO {

class StandaloneSaveFileIO : public Common::AbstractSaveFileIO<Crypto> {
public:
    static constexpr int MAX_RETRIES = 5;
    static constexpr auto RETRY_PAUSE = std::chrono::milliseconds(200);

    StandaloneSaveFileIO();
    ~StandaloneSaveFileIO() override;

    std::string ReadFile(const std::string& folderName, const std::string& fileName, bool encrypted) override;
    // Returns at once; the completion event is raised on the worker thread.
    void WriteFile(const std::string& folderName, const std::string& fileName, const std::string& data,
                   bool encrypted) override;
    bool SaveFileExists(const std::string& folderName, const std::string& fileName) override;
    std::string Name() const override { return "StandaloneSaveFileIO"; }

    // Waits for the write under way, if any.
    void WaitForWrite();
    std::filesystem::path PathOf(const std::string& folderName, const std::string& fileName) const;

private:
    std::filesystem::path baseFolder;
    std::thread writer_;
};

}  // namespace KiboUtils::Data::IO
