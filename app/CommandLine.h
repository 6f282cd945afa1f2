#pragma once
// The command line of `kibo`. Options are registered by the app's modules (one file each under app/):
//
//   static const kibo::app::OptionRegistrar screenshot{{"--screenshot", "FRAME:PATH", "save a PNG of that frame",
//       [](const std::string& v) { return isFramePath(v); }, /*repeatable=*/true}};
//   static const kibo::app::ModuleRegistrar screenshots{[](const kibo::app::CommandLine& cl, kibo::Application& a) {
//       for (const auto& v : cl.values("--screenshot")) ...;  // adds hooks to the application
//   }};

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"

namespace kibo::app {

struct OptionSpec {
    std::string name;
    std::string argument;  // empty: a switch
    std::string help;
    // Checks a value (switches get ""); false refuses the command line.
    std::function<bool(const std::string&)> valid;
    bool repeatable = false;
    // For values whose fault deserves a sentence (a file with a bad line): why the value is refused,
    // empty when it is accepted. Checked after `valid`.
    std::function<std::string(const std::string&)> refusal;
    // What the option changes in the run's options (the driver runs headless).
    std::function<void(ApplicationOptions&, const std::string&)> adjust;
};

struct CommandLine {
    ApplicationOptions app;
    bool showHelp = false;
    // Every value given for a registered option, in order (switches hold one "").
    std::map<std::string, std::vector<std::string>> given;

    bool has(const std::string& option) const { return given.count(option) > 0; }
    std::vector<std::string> values(const std::string& option) const {
        auto it = given.find(option);
        return it == given.end() ? std::vector<std::string>{} : it->second;
    }
    std::string value(const std::string& option) const {
        auto it = given.find(option);
        return it == given.end() || it->second.empty() ? std::string() : it->second.back();
    }
};

struct ParseResult {
    std::optional<CommandLine> commandLine;  // empty: refused, see error
    std::string error;
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

struct OptionRegistrar {
    explicit OptionRegistrar(OptionSpec spec);
};

// A module sets up its part of a run from the command line (hooks on the application).
using ModuleInstaller = std::function<void(const CommandLine&, Application&)>;
struct ModuleRegistrar {
    explicit ModuleRegistrar(ModuleInstaller installer);
    static const std::vector<ModuleInstaller>& all();
};

// The content folder used when --content is not given: next to the program, else the source tree's.
std::string defaultContentDir(const std::string& programPath);

}  // namespace kibo::app
