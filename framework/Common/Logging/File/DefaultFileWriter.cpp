/*
 * Constructs the general writer and opens its file straight away.
 */
#include "framework/Common/Logging/File/DefaultFileWriter.h"

namespace KiboUtils::Common::Logging::File {

DefaultFileWriter::DefaultFileWriter() : DefaultFileWriter(GetDefaultLogFolder()) {}

DefaultFileWriter::DefaultFileWriter(std::filesystem::path folder) : LogFileWriter("GENERAL"), _FolderPath(std::move(folder)) {
    // Runs here and not in the base constructor because it calls the virtual FolderPath, which
    // needs _FolderPath to be set.
    CreateFile();
}

}  // namespace KiboUtils::Common::Logging::File
