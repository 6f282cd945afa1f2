/*
 * Collects input events as formatted script lines while a frame runs and writes them out when it
 * ends. The calls go open, start, frameDone after each frame, then finish.
 */
#include "app/Recorder.h"

#include "app/ScreenPoints.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace kibo::app {

bool Recorder::open(const std::filesystem::path& file, std::string& error) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) error = "cannot write " + file.string();
    return static_cast<bool>(out_);
}

void Recorder::start(Engine& engine, const SessionInfo& session) {
    out_ << formatSessionLine(session) << '\n';
    InputSystem* input = engine.system<InputSystem>();
    if (!input) return;
    // The callback captures this, so the recorder must stay alive at the same address while the
    // input system can call it.
    input->setObserver([this](std::uint64_t frame, const InputEvent& event) {
        ScriptLine line;
        line.frame = frame;
        line.action = actionFromEvent(event, currentScreen().height);
        pending_.push_back(formatScriptLine(line));
    });
}

void Recorder::frameDone(std::uint64_t frame, double step) {
    if (!out_.is_open()) return;
    // The first frame has no previous length and gets a step line; lengths 0.02, 0.02, 0.03 give
    // step lines for the first and third frames only.
    if (!lastStep_ || *lastStep_ != step) {
        ScriptLine line;
        line.type = ScriptLine::Type::Step;
        line.frame = frame;
        line.seconds = step;
        out_ << formatScriptLine(line) << '\n';
        lastStep_ = step;
    }
    for (const auto& text : pending_) out_ << text << '\n';
    pending_.clear();
    out_.flush();
}

void Recorder::finish() {
    // Writes actions whose frame never reached frameDone.
    for (const auto& text : pending_) out_ << text << '\n';
    pending_.clear();
    out_.close();
}

}  // namespace kibo::app
