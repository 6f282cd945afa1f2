// --screenshot FRAME:PATH (repeatable): saves a PNG of what frame FRAME shows (1 is the first frame).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/platform/Console.h"
#include "engine/runtime/Services.h"

namespace kibo::app {
namespace {

struct Request {
    std::uint64_t frame = 0;
    std::string path;
};

// Splits at the first colon, so the path may contain more of them: "12:C:/a.png" is frame 12 and
// path "C:/a.png". An empty frame or path is refused, and so is frame 0. `out` may already be
// filled when the result is false, so use it only on true.
bool parseRequest(const std::string& value, Request& out) {
    std::size_t colon = value.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= value.size()) return false;
    std::string frame = value.substr(0, colon);
    for (char c : frame)
        if (c < '0' || c > '9') return false;
    // At most 12 digits, which fit in 64 bits, so stoull below cannot throw.
    if (frame.size() > 12) return false;
    out.frame = std::stoull(frame);
    out.path = value.substr(colon + 1);
    return out.frame > 0;
}

const OptionRegistrar option{{"--screenshot", "FRAME:PATH", "save a PNG of that frame",
                              [](const std::string& v) {
                                  Request r;
                                  return parseRequest(v, r);
                              },
                              true}};

const ModuleRegistrar module{[](const CommandLine& cl, Application& application) {
    // Both hooks share this one map through the shared pointer, which keeps it alive after this
    // function returns. A multimap allows several paths for the same frame.
    auto pending = std::make_shared<std::multimap<std::uint64_t, std::string>>();
    for (const auto& value : cl.values("--screenshot")) {
        Request r;
        if (parseRequest(value, r)) pending->emplace(r.frame, r.path);
    }
    // Without requests no hook is added, so ordinary runs pay nothing per frame.
    if (pending->empty()) return;
    Application::Hooks hooks;
    hooks.afterFrame = [pending](Application&, Engine& engine) {
        auto range = pending->equal_range(engine.timeState().frameCount);
        for (auto it = range.first; it != range.second; ++it) {
            std::string error;
            if (saveScreenshot(it->second, error))
                Console::log("Screenshot of frame " + std::to_string(it->first) + " saved to " + it->second);
            else
                Console::error("Screenshot of frame " + std::to_string(it->first) + " not saved to " + it->second + ": " + error);
        }
        // Requests are removed whether or not saving worked: a failure is reported once, and what
        // remains for the finished hook is just the frames that were never reached. The erase
        // comes after the loop because the loop's iterators point into this range.
        pending->erase(range.first, range.second);
    };
    hooks.finished = [pending](Application&, Engine&) {
        for (const auto& [frame, path] : *pending)
            Console::error("Screenshot of frame " + std::to_string(frame) + " not saved to " + path + ": the run ended before that frame");
    };
    application.addHooks(std::move(hooks));
}};

}  // namespace
}  // namespace kibo::app
