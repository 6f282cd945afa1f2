#pragma once
// Runs the engine either in an SDL window (the product) or headless (tests, automation): the same
// frames, different backends.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kibo {

class Engine;
class Backend;

struct ApplicationOptions {
    bool headless = false;
    std::filesystem::path contentDir = "content";
    std::filesystem::path dataDir;       // empty: the platform default
    std::filesystem::path documentsDir;  // empty: the platform default
    std::string startScene = "Start";
    std::uint64_t seed = 1;
    std::optional<double> maxSeconds;
    std::optional<std::uint64_t> maxFrames;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    // Length of one headless frame.
    double frameStep = 1.0 / 60.0;
    std::string productFolder = "kibo";
};

class Application {
public:
    explicit Application(ApplicationOptions options);
    ~Application();

    // Runs until the window closes, the game quits or a limit is reached; returns the exit status.
    int run();

    // Hooks of the modules that take part in a run (automation, capture), in registration order.
    struct Hooks {
        std::function<void(Application&, Engine&)> beforeFirstScene;
        std::function<void(Application&, Engine&)> beforeFrame;
        std::function<void(Application&, Engine&)> afterFrame;
        std::function<void(Application&, Engine&)> finished;
    };
    void addHooks(Hooks hooks) { hooks_.push_back(std::move(hooks)); }
    // Hooks every application runs, registered by modules at start-up (before the first scene).
    static void addGlobalStartupHook(std::function<void(Application&, Engine&)> hook);

    const ApplicationOptions& options() const { return options_; }
    Engine* engine() const { return engine_.get(); }
    Backend* backend() const { return backend_.get(); }
    // Ends the run after the current frame.
    void stop(int exitCode) { stopRequested_ = true, exitCode_ = exitCode; }

    // Replaces the backend's length of the next frame only (the replay of a recorded session), so a
    // beforeFrame hook can reproduce the frame lengths of another run.
    void setNextFrameStep(double seconds) { nextFrameStep_ = seconds; }
    // The length of the last frame that ran, exactly as handed to the engine.
    double lastFrameStep() const { return lastFrameStep_; }

private:
    bool limitsReached() const;

    ApplicationOptions options_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Engine> engine_;
    std::vector<Hooks> hooks_;
    bool stopRequested_ = false;
    int exitCode_ = 0;
    std::optional<double> nextFrameStep_;
    double lastFrameStep_ = 0;
};

}  // namespace kibo
