#pragma once
// Plays timed input (an input script, a recording, the driver's requests) into the engine: before a
// frame runs, the input due at that frame is queued for its input stage.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/InputScript.h"

namespace kibo {
class Engine;
}

namespace kibo::app {

class InputPlayer {
public:
    // `source` names where lines come from in warnings ("input script", "driver").
    explicit InputPlayer(std::string source = "input script") : source_(std::move(source)) {}

    void add(ScriptLine line);
    void add(const InputScript& script);

    // Queues the input due at `frame`, the frame about to run. Returns the length of that frame when
    // a step line set one (it holds for the frames after it too).
    std::optional<double> applyFrame(Engine& engine, std::uint64_t frame);
    bool idle() const { return due_.empty(); }

private:
    void apply(Engine& engine, const ScriptLine& line);

    std::string source_;
    std::multimap<std::uint64_t, ScriptLine> due_;
    std::optional<double> step_;
};

}  // namespace kibo::app
