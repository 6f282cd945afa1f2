#pragma once
// Writes the input of a run, as applied frame by frame, in the input script format, with the length
// of every frame that differs from the one before: replayed headless with the same seed, the file
// reproduces the run.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"

namespace kibo {
class Engine;
}

namespace kibo::app {

class Recorder {
public:
    // False, with `error` set, when the file cannot be written.
    bool open(const std::filesystem::path& file, std::string& error);
    // Writes the session line and starts watching the engine's input.
    void start(Engine& engine, const SessionInfo& session);
    // After each frame, with the length it ran.
    void frameDone(std::uint64_t frame, double step);
    void finish();

private:
    std::ofstream out_;
    std::vector<std::string> pending_;  // the actions of the frame that runs
    std::optional<double> lastStep_;
};

}  // namespace kibo::app
