#pragma once
// A headless engine for unit tests: a fixed step per frame, the console kept quiet and recorded.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Console.h"

namespace kibo::test {

class TestEngine {
public:
    explicit TestEngine(std::filesystem::path contentDir = {}, double step = 1.0 / 60.0);
    ~TestEngine();

    Engine& engine() { return *engine_; }
    // Runs n frames of `step` seconds each.
    void frames(int n = 1);
    // Runs frames until `seconds` of game time have passed.
    void seconds(double seconds);
    double step() const { return step_; }

    // Console lines written since the engine was made.
    std::vector<std::string> lines() const;
    bool logged(const std::string& text) const;
    int count(const std::string& text) const;

private:
    std::unique_ptr<Engine> engine_;
    double step_;
    std::size_t firstLine_;
};

// A folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Writes a file, creating its folders.
void writeFile(const std::filesystem::path& file, const std::string& text);

}  // namespace kibo::test
