#pragma once
// Input scripts and recordings: JSON lines of timed input, by frame number (the first frame after the
// start scene is 1). Each line is one of
//   {"frame":F,"action":KIND,...fields}   an input action applied at frame F's input stage (InputAction.h)
//   {"frame":F,"action":"step","seconds":S}   frame F and the frames after it last S seconds
//   {"session":{"seed":N,"screen":[W,H],"scene":NAME}}   where a recording was made (informative)
// Blank lines are skipped. Lines apply in frame order, lines of one frame in file order.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "app/InputAction.h"

namespace kibo::app {

struct ScriptLine {
    enum class Type { Action, Step };
    Type type = Type::Action;
    std::uint64_t frame = 1;
    InputAction action;
    double seconds = 0;  // Step
    int line = 0;        // in the file, from 1; 0 for lines made in the program
};

struct SessionInfo {
    std::optional<std::uint64_t> seed;
    std::optional<int> screenWidth, screenHeight;
    std::string scene;
};

struct InputScript {
    std::vector<ScriptLine> lines;  // sorted by frame
    std::optional<SessionInfo> session;
};

// Empty, with `error` naming the line ("line 4: ..."), when a line is malformed.
std::optional<InputScript> parseInputScript(std::istream& in, std::string& error);
std::optional<InputScript> readInputScript(const std::filesystem::path& file, std::string& error);

// One line of the format, without its newline.
std::string formatScriptLine(const ScriptLine& line);
std::string formatSessionLine(const SessionInfo& session);

}  // namespace kibo::app
