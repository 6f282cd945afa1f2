#pragma once
// The command line of `kibo`.

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"

namespace kibo::app {

struct CommandLine {
    ApplicationOptions app;
    bool showHelp = false;
};

struct ParseResult {
    std::optional<CommandLine> commandLine;  // empty: refused, see error
    std::string error;
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

// The content folder used when --content is not given: next to the program, else the source tree's.
std::string defaultContentDir(const std::string& programPath);

}  // namespace kibo::app
