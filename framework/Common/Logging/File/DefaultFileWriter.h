#pragma once
// The general log file "GENERAL_<start time>.log" in the data folder, which receives every message.

#include "framework/Common/Logging/File/LogFileWriter.h"

namespace KiboUtils::Common::Logging::File {

class DefaultFileWriter : public LogFileWriter {
public:
    DefaultFileWriter();
    // A writer of the general file in another folder.
    explicit DefaultFileWriter(std::filesystem::path folder);

    std::optional<Tags> HandledTags() const override { return std::nullopt; }
    bool GuardFileCount() const override { return true; }
    int MaxFileCount() const override { return 10; }
    std::filesystem::path FolderPath() const override { return _FolderPath; }

private:
    std::filesystem::path _FolderPath;
};

}  // namespace KiboUtils::Common::Logging::File
