/*
 * Checks a folder, turns it into an absolute path and hands it to a replaceable launcher, which by
 * default spawns xdg-open as a child process. The caller does not wait for the file manager to
 * exit. Process ids are kept in a shared list instead, and finished ones are collected at the next
 * spawn.
 */
#include "framework/Interface/DesktopExplorer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"

extern char** environ;

namespace KiboUtils::Interface {

namespace {
DesktopExplorer::Launcher& launcher() {
    static DesktopExplorer::Launcher l = &DesktopExplorer::spawn;
    return l;
}
// Started file managers whose exit has not been collected yet.
std::vector<pid_t>& children() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapChildren() {
    auto& pids = children();
    // With WNOHANG, waitpid returns 0 while the child still runs. The pid (collected) or -1
    // (nothing to wait for) both remove the entry.
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace

void DesktopExplorer::setLauncher(Launcher l) { launcher() = std::move(l); }
void DesktopExplorer::resetLauncher() { launcher() = &DesktopExplorer::spawn; }

bool DesktopExplorer::spawn(const std::vector<std::string>& arguments, const std::filesystem::path& workingDir) {
    if (arguments.empty()) return false;
    reapChildren();
    std::vector<char*> argv;
    // The pointers borrow from the arguments, which must stay alive and unchanged until the spawn
    // returns.
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the directory in the child only; this process keeps its own.
    posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number directly, so errno is not consulted.
    if (rc != 0) {
        kibo::Console::error(arguments[0] + " could not be started: " + std::strerror(rc));
        return false;
    }
    children().push_back(pid);
    return true;
}

bool DesktopExplorer::openFolder(const std::filesystem::path& folder, const std::filesystem::path& workingDir) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    if (ec || !std::filesystem::is_directory(absolute, ec)) {
        kibo::Console::error("The folder " + folder.string() + " does not exist; nothing to open.");
        return false;
    }
    return launcher()({"xdg-open", absolute.lexically_normal().string()}, workingDir);
}

bool DesktopExplorer::openSiblingOfDataFolder(const std::string& name) {
    std::filesystem::path part(name);
    if (name.empty() || name == "." || name == ".." || part.has_parent_path() || part.is_absolute()) {
        kibo::Console::error("\"" + name + "\" is not a folder name; nothing to open.");
        return false;
    }
    std::filesystem::path data = kibo::Platform::get().dataFolder().lexically_normal();
    // A trailing slash leaves an empty file name: "/opt/app/data/" becomes "/opt/app/data" here,
    // so that its parent below is "/opt/app" and not the data folder itself.
    if (!data.has_filename()) data = data.parent_path();
    return openFolder(data.parent_path() / part, data);
}

}  // namespace KiboUtils::Interface
