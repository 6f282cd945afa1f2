/*
 * Holds timed input lines in a multimap keyed by frame and feeds the due ones to the engine.
 * applyFrame takes them out, keeps the length from step lines in step_ and passes actions to
 * apply, which finds the target point and pushes the event. A follow-up action goes back into the
 * same map for a later call.
 */
#include "app/InputPlayer.h"

#include <vector>

#include "app/ScreenPoints.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Console.h"

namespace kibo::app {

void InputPlayer::add(ScriptLine line) { due_.emplace(line.frame, std::move(line)); }

void InputPlayer::add(const InputScript& script) {
    for (const auto& line : script.lines) add(line);
}

std::optional<double> InputPlayer::applyFrame(Engine& engine, std::uint64_t frame) {
    // Taken out first: a tap adds its release to the next frame while this one plays. Lines of frames
    // already past (added late) play now rather than never.
    std::vector<ScriptLine> now;
    // upper_bound takes keys up to and including `frame`, and lines with equal keys come out in
    // the order they were added.
    auto end = due_.upper_bound(frame);
    for (auto it = due_.begin(); it != end; ++it) now.push_back(std::move(it->second));
    due_.erase(due_.begin(), end);
    for (const auto& line : now) {
        if (line.type == ScriptLine::Type::Step)
            step_ = line.seconds;
        else
            apply(engine, line);
    }
    return step_;
}

void InputPlayer::apply(Engine& engine, const ScriptLine& line) {
    const InputAction& action = line.action;
    ScreenSize screen = currentScreen();
    Vec2 at;
    if (action.aimed()) {
        std::string error;
        std::optional<Vec2> point =
            action.point ? engineFromTopLeft(*action.point, screen.height) : objectCentre(engine, action.object, screen, error);
        if (!point) {
            std::string where = line.line > 0 ? source_ + " line " + std::to_string(line.line) : source_;
            Console::warning(where + ": \"" + kindName(action.kind) + "\" at frame " + std::to_string(line.frame) +
                             " is skipped: " + error);
            return;
        }
        at = *point;
    }
    Input::push(eventOf(action, at));
    // The follow-up gets the point found now, so a tap on a moving object releases where it
    // pressed.
    if (std::optional<InputAction> next = followUp(action, topLeftFromEngine(at, screen.height))) {
        ScriptLine after = line;
        // Counted from the line's own frame: a tap for frame 3 played late at 10 files its release
        // under 4, which the next call picks up.
        after.frame = line.frame + 1;
        after.action = std::move(*next);
        add(std::move(after));
    }
}

}  // namespace kibo::app
