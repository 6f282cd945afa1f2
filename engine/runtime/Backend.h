#pragma once
// What differs between a windowed and a headless run: where events come from, how long a frame is,
// and whether anything is shown.

#include <memory>

namespace kibo {

class Engine;
struct ApplicationOptions;

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool open(const ApplicationOptions& options) = 0;
    virtual bool headless() const = 0;
    // Reads the window's events; false when the user closed the window.
    virtual bool pollEvents(Engine& engine) = 0;
    // Length of the frame about to run, in seconds.
    virtual double frameStep() = 0;
    // Shows the frame and waits for the frame-rate cap.
    virtual void present(Engine& engine) = 0;
    // False while the run should not advance (the window is in the background and may not run there).
    virtual bool shouldAdvance() const { return true; }
};

std::unique_ptr<Backend> makeHeadlessBackend();
std::unique_ptr<Backend> makeWindowBackend();

}  // namespace kibo
