/*
 * Supplies frames of one fixed length with no window, events or waiting, so a run's time does not
 * depend on the machine's speed.
 */
#include "engine/runtime/Application.h"
#include "engine/runtime/Backend.h"

namespace kibo {
namespace {

// A virtual clock: every frame is exactly one step long.
class HeadlessBackend : public Backend {
public:
    bool open(const ApplicationOptions& options) override {
        // A zero or negative step would halt time or turn it back, so 1/60 s is taken.
        step_ = options.frameStep > 0 ? options.frameStep : 1.0 / 60.0;
        return true;
    }
    bool headless() const override { return true; }
    bool pollEvents(Engine&) override { return true; }
    double frameStep() override { return step_; }
    void present(Engine&) override {}

private:
    double step_ = 1.0 / 60.0;
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace kibo
