/*
 * Runs a headless engine for tests in fixed steps and searches the console lines written since it
 * was created. It also provides temporary directories that remove themselves and a helper to write
 * files.
 */
#include "tests/support/TestEngine.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "engine/platform/Platform.h"

namespace kibo::test {

TestEngine::TestEngine(std::filesystem::path contentDir, double step) : step_(step) {
    Console::setEcho(std::getenv("KIBO_TEST_ECHO") != nullptr);
    // Taken before the engine is made, so its startup messages count but those of earlier tests do
    // not.
    firstLine_ = Console::lineCount();
    EngineOptions options;
    options.contentDir = contentDir.empty() ? std::filesystem::path(KIBO_SOURCE_DIR) / "content" : contentDir;
    options.headless = true;
    engine_ = std::make_unique<Engine>(options);
}

TestEngine::~TestEngine() = default;

void TestEngine::frames(int n) {
    for (int i = 0; i < n; ++i) {
        Platform::get().tickServices();
        engine_->step(step_);
    }
}

void TestEngine::seconds(double seconds) {
    // The small margin absorbs rounding in the summed steps, which could otherwise cost an extra
    // frame: 0.9 s at 1/60 is 54 frames.
    double end = engine_->timeState().unscaledTime + seconds - 1e-9;
    while (engine_->timeState().unscaledTime < end) frames(1);
}

std::vector<std::string> TestEngine::lines() const {
    std::vector<std::string> out;
    for (const auto& l : Console::history(firstLine_)) out.push_back(l.text);
    return out;
}

bool TestEngine::logged(const std::string& text) const { return count(text) > 0; }

int TestEngine::count(const std::string& text) const {
    int n = 0;
    for (const auto& l : Console::history(firstLine_))
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

TempDir::TempDir() {
    // The process id separates parallel test runs, the counter the directories within one.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("kibo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace kibo::test
