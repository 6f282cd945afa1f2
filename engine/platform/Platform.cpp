/*
 * Keeps the process's platform settings in one lazily created instance and finds its folders from
 * explicit overrides first, then environment variables, then defaults under the home folder. Crash
 * metadata lives in memory and is written out whole at each change. The service layer is a small
 * state machine: initializeServices starts it, and tickServices, called once a frame, brings it to
 * its configured outcome. Quitting merely sets a flag and an exit code for the run loop to read.
 */
#include "engine/platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/Console.h"

// POSIX leaves this declaration to the program; it passes the current environment on to the
// spawned process.
extern char** environ;

namespace kibo {
namespace {

std::unique_ptr<Platform>& holder() {
    static std::unique_ptr<Platform> platform;
    return platform;
}

std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the temporary folder, so callers still get a usable
    // base path.
    return home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
}

// XDG_DOCUMENTS_DIR from the environment or from user-dirs.dirs, else ~/Documents.
std::filesystem::path xdgDocuments() {
    if (const char* env = std::getenv("XDG_DOCUMENTS_DIR"); env && *env) return env;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path config = configHome && *configHome ? std::filesystem::path(configHome) : homeFolder() / ".config";
    std::ifstream dirs(config / "user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
        const std::string key = "XDG_DOCUMENTS_DIR=";
        // The key must begin the line, which also skips lines commented out with #.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        const std::string homeVar = "$HOME";
        // Joined as strings on purpose: with a home of /home/user, "$HOME/Docs" gives
        // /home/user/Docs, whereas the path operator / would treat "/Docs" as absolute and discard
        // the home folder.
        if (value.rfind(homeVar, 0) == 0) return homeFolder().string() + value.substr(homeVar.size());
        if (!value.empty()) return value;
    }
    return homeFolder() / "Documents";
}

}  // namespace

Platform::Platform() {
    // The order matters: the initial quality index is 2, which must be "High".
    qualityLevels_ = {{"Low", 30, false}, {"Medium", 60, false}, {"High", 60, true}};
}

Platform& Platform::get() {
    auto& p = holder();
    if (!p) p.reset(new Platform());
    return *p;
}

// Destroys the previous instance, so references obtained from get() before this call must not be
// used afterwards.
void Platform::reset() { holder().reset(new Platform()); }

std::filesystem::path Platform::dataFolder() const {
    // A folder set explicitly is used as it is, without the product folder appended.
    if (!dataFolder_.empty()) return dataFolder_;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base = xdg && *xdg ? std::filesystem::path(xdg) : homeFolder() / ".local" / "share";
    return base / productFolder_;
}

std::filesystem::path Platform::documentsFolder() const {
    if (!documentsFolder_.empty()) return documentsFolder_;
    return xdgDocuments();
}

void Platform::setSleepTimeout(int seconds) { sleepTimeout_ = seconds; }

std::vector<std::string> Platform::qualityNames() const {
    std::vector<std::string> names;
    for (const auto& q : qualityLevels_) names.push_back(q.name);
    return names;
}

void Platform::setQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    int last = static_cast<int>(qualityLevels_.size()) - 1;
    // With three levels, -3 becomes 0 and 7 becomes 2. Listeners are then called even if the level
    // did not change.
    qualityIndex_ = index < 0 ? 0 : index > last ? last : index;
    for (auto& listener : qualityListeners_) listener(currentQuality());
}

void Platform::setCrashMetadata(const std::string& key, const std::string& value) {
    // Held until the file is in place, because every call writes the same temporary file and two
    // threads would mix their output.
    std::lock_guard lock(crashMutex_);
    crashMetadata_[key] = value;
    std::error_code ec;
    std::filesystem::path folder = dataFolder();
    // A failure here is not reported directly; opening the file below then fails and ends the
    // call, with the value still kept in memory.
    std::filesystem::create_directories(folder, ec);
    nlohmann::json doc(crashMetadata_);
    std::filesystem::path file = folder / "crash_metadata.json";
    std::filesystem::path tmp = folder / "crash_metadata.json.tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << doc.dump(2);
        if (!out) return;  // crash metadata is best effort; the game goes on
    }
    // Renaming within one folder replaces the old file in a single step, so a reader does not find
    // a half-written one.
    std::filesystem::rename(tmp, file, ec);
}

std::string Platform::crashMetadata(const std::string& key) const {
    std::lock_guard lock(crashMutex_);
    auto it = crashMetadata_.find(key);
    // An unknown key and a stored empty value look the same to the caller.
    return it == crashMetadata_.end() ? std::string() : it->second;
}

void Platform::initializeServices() {
    // Thrown before the state changes, so a failed start leaves it as it was.
    if (serviceOutcome_ == ServiceLayerOutcome::Throw) throw std::runtime_error("The service layer failed to start.");
    serviceState_ = ServiceLayerState::Initializing;
    // With no frames to wait, the start settles within this call, except for the outcome Never,
    // which stays Initializing.
    if (serviceFramesLeft_ <= 0) tickServices();
}

ServiceLayerState Platform::serviceState() { return serviceState_; }

void Platform::setServiceOutcome(ServiceLayerOutcome outcome, int framesToFinish) {
    serviceOutcome_ = outcome;
    serviceFramesLeft_ = framesToFinish;
}

void Platform::tickServices() {
    if (serviceState_ != ServiceLayerState::Initializing || serviceOutcome_ == ServiceLayerOutcome::Never) return;
    // The count is tested before it drops: with 1, the first tick lowers it to 0 and returns, and
    // the second settles the state.
    if (serviceFramesLeft_-- > 0) return;
    serviceState_ = serviceOutcome_ == ServiceLayerOutcome::Succeed ? ServiceLayerState::Initialized : ServiceLayerState::Failed;
}

void Platform::quit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
}

void Platform::openURL(const std::string& url) {
    // A handler replaces the browser entirely, and nothing is logged.
    if (openURLHandler_) {
        openURLHandler_(url);
        return;
    }
    Console::log("Opening " + url);
    pid_t pid = 0;
    std::string program = "xdg-open";
    // The argument list must end with a null pointer. The address is one argument of its own, so
    // spaces in it do not split it.
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Console::warning("Could not open " + url + ": xdg-open is not available");
    }
}

}  // namespace kibo
