#pragma once
// Opens a folder in the desktop's file manager (xdg-open), started without a shell.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace KiboUtils::Interface {

class DesktopExplorer {
public:
    // Starts a program found on PATH with `arguments` (the first is the program's name) in `workingDir`;
    // false when it could not be started. Replaceable (tests).
    using Launcher = std::function<bool(const std::vector<std::string>& arguments, const std::filesystem::path& workingDir)>;
    static void setLauncher(Launcher launcher);
    static void resetLauncher();

    // `folder` becomes an absolute path, so it can never be read as an option. False, with an error
    // logged, when the folder does not exist or the file manager could not be started.
    static bool openFolder(const std::filesystem::path& folder, const std::filesystem::path& workingDir);
    // The folder `name` beside the data folder; a name that is not one plain folder name is refused.
    static bool openSiblingOfDataFolder(const std::string& name);

    static bool spawn(const std::vector<std::string>& arguments, const std::filesystem::path& workingDir);
};

}  // namespace KiboUtils::Interface
