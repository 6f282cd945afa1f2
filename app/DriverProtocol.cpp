/*
 * Interprets one request of the driver at a time and says what the session must do with it. Most
 * requests are carried out on the spot and return a finished answer. A request for frames only
 * returns their number, and the session builds the answer once they have run. Input is not applied
 * here either: it is checked, given a point where it needs one, and queued in the shared
 * InputPlayer for the next frame.
 */
#include "app/DriverProtocol.h"

#include "app/InputPlayer.h"
#include "app/ObjectTree.h"
#include "app/ScreenPoints.h"
#include "engine/core/Engine.h"
#include "engine/platform/Console.h"
#include "engine/runtime/Services.h"

namespace kibo::app {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr std::uint64_t kMostFramesAtOnce = 10'000'000;

ordered_json okAnswer() {
    ordered_json a;
    a["ok"] = true;
    return a;
}

// Zero frames and no quit tell the session to send the answer at once.
DriverReply answer(ordered_json a) { return {std::move(a), 0, false}; }

std::string consoleText(const ConsoleLine& line) {
    switch (line.type) {
        case LogType::Log: return line.text;
        case LogType::Warning: return "WARNING: " + line.text;
        default: return "ERROR: " + line.text;
    }
}

}  // namespace

ordered_json DriverProtocol::refusal(const std::string& error) {
    ordered_json a;
    a["ok"] = false;
    a["error"] = error;
    return a;
}

std::string DriverProtocol::format(const ordered_json& answer) {
    // The indent of -1 keeps the answer on one line, as the protocol needs. Invalid UTF-8, which a
    // console line may contain, is replaced instead of throwing.
    return answer.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

ordered_json DriverProtocol::framesAnswer(Engine& engine) {
    ordered_json a = okAnswer();
    a["frame"] = engine.timeState().frameCount;
    a["time"] = engine.timeState().time;
    a["scene"] = engine.activeSceneName();
    return a;
}

DriverReply DriverProtocol::handle(Engine& engine, const std::string& text) {
    // With exceptions turned off, bad JSON comes back as a discarded value and becomes a refusal,
    // so it cannot end the run.
    json request = json::parse(text, nullptr, false);
    if (request.is_discarded() || !request.is_object())
        return answer(refusal("the request is not a JSON object; send one object a line, such as {\"cmd\":\"frames\",\"n\":1}"));
    if (!request.contains("cmd") || !request["cmd"].is_string())
        return answer(refusal("the request has no \"cmd\" (frames, tap, press, release, move, key, tree, log, screenshot, quit)"));
    const std::string cmd = request["cmd"].get<std::string>();

    if (cmd == "frames") {
        const json n = request.value("n", json());
        // A missing "n" is null here and fails this test like -1, 2.5 or "5".
        if (!n.is_number_unsigned() || n.get<std::uint64_t>() > kMostFramesAtOnce)
            return answer(refusal("\"frames\" needs \"n\", a whole number of frames from 0 to " + std::to_string(kMostFramesAtOnce)));
        std::uint64_t count = n.get<std::uint64_t>();
        // Zero frames must be answered here: the session takes a count of 0 as "send now" and
        // would send the empty answer below.
        if (count == 0) return answer(framesAnswer(engine));
        return {ordered_json(), count, false};
    }
    if (cmd == "tree") {
        ordered_json a = okAnswer();
        ordered_json tree = describeScene(engine, currentScreen().height);
        // The fields are merged into the answer after "ok", not nested, and keep their order.
        for (auto& [key, value] : tree.items()) a[key] = std::move(value);
        return answer(std::move(a));
    }
    if (cmd == "log") {
        const json since = request.value("since", json(0));
        if (!since.is_number_unsigned()) return answer(refusal("\"since\" must be a line index from 0"));
        std::size_t from = since.get<std::size_t>();
        ordered_json a = okAnswer();
        a["lines"] = ordered_json::array();
        std::vector<ConsoleLine> lines = Console::history(from);
        for (const auto& line : lines) a["lines"].push_back(consoleText(line));
        // "next" is the "since" of the following request: 3 lines from index 40 give 43. With no
        // lines it does not go below the index asked for, so asking from 50 when 43 lines exist
        // gives 50 again.
        a["next"] = lines.empty() ? std::max(from, Console::lineCount()) : from + lines.size();
        return answer(std::move(a));
    }
    if (cmd == "screenshot") {
        const json path = request.value("path", json());
        if (!path.is_string() || path.get<std::string>().empty())
            return answer(refusal("\"screenshot\" needs \"path\", the PNG file to write"));
        std::string error;
        if (!saveScreenshot(path.get<std::string>(), error)) return answer(refusal("no screenshot: " + error));
        return answer(okAnswer());
    }
    // The session sends this answer before it stops the application.
    if (cmd == "quit") return {okAnswer(), 0, true};
    // Tested after the commands above, so a name shared with one of them would never reach the
    // input actions.
    if (isInputActionKind(cmd)) return input(engine, cmd, request);
    return answer(refusal("unknown command \"" + cmd +
                          "\"; the commands are frames, tap, press, release, move, key, keyDown, keyUp, touchDown, "
                          "touchMove, touchUp, text, tree, log, screenshot, quit"));
}

DriverReply DriverProtocol::input(Engine& engine, const std::string& cmd, const json& request) {
    std::string error;
    // "cmd" is named as a field around the action; without it the parser would refuse it as
    // unknown.
    std::optional<InputAction> action = parseInputAction(cmd, request, {"cmd"}, error);
    if (!action) return answer(refusal(error));
    ordered_json a = okAnswer();
    // An action given by object is fixed to a point now. One given by "x" and "y" already has its
    // point, and keys and text need none.
    if (action->aimed() && !action->point) {
        // Where the object is now is where it is when the next frame reads its input.
        ScreenSize screen = currentScreen();
        std::optional<Vec2> centre = objectCentre(engine, action->object, screen, error);
        if (!centre) return answer(refusal(error));
        // Actions store points from the top left, so the engine's position is converted. The
        // answer repeats the point to tell the driver where the input lands.
        action->point = topLeftFromEngine(*centre, screen.height);
        a["x"] = action->point->x;
        a["y"] = action->point->y;
    }
    ScriptLine line;
    // The count stands still between requests, so several inputs sent before the next "frames" all
    // fall on the same frame.
    line.frame = engine.timeState().frameCount + 1;
    line.action = std::move(*action);
    // Queued last, when nothing can be refused any more, so a refused request leaves the player as
    // it was.
    player_.add(std::move(line));
    return answer(std::move(a));
}

}  // namespace kibo::app
