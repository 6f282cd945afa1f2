#pragma once
// The requests of the automation driver, one JSON object a line, and their answers. Every answer has
// "ok"; a refused request has "error", a sentence, and changes nothing.
//   {"cmd":"frames","n":N}       runs N frames; answered after them: "frame", "time" (game seconds), "scene"
//   {"cmd":"tap","object":PATH} or {"cmd":"tap","x":X,"y":Y}   pressed on the next frame, released on the one after
//   press, release, move, touchDown, touchMove, touchUp (as tap, one frame), key (down, then up the frame
//   after), keyDown, keyUp, text: the input actions of InputAction.h, applied on the next frame
//   {"cmd":"tree"}               "scene", "objects" (ObjectTree.h)
//   {"cmd":"log","since":K}      "lines" (console lines from index K on), "next" (the index after them)
//   {"cmd":"screenshot","path":P}
//   {"cmd":"quit"}               answered, then the run ends with status 0

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace kibo {
class Engine;
}

namespace kibo::app {

class InputPlayer;

struct DriverReply {
    nlohmann::ordered_json answer;  // for frames, filled once they have run (framesAnswer)
    std::uint64_t frames = 0;       // frames to run before answering
    bool quit = false;
};

class DriverProtocol {
public:
    explicit DriverProtocol(InputPlayer& player) : player_(player) {}

    DriverReply handle(Engine& engine, const std::string& request);
    static nlohmann::ordered_json framesAnswer(Engine& engine);
    static nlohmann::ordered_json refusal(const std::string& error);
    // One line of the protocol, without its newline.
    static std::string format(const nlohmann::ordered_json& answer);

private:
    DriverReply input(Engine& engine, const std::string& cmd, const nlohmann::json& request);

    InputPlayer& player_;
};

}  // namespace kibo::app
