/*
 * Tracks the reading position for error messages, collects problems and runs the reference fixups
 * once the roots are known.
 */
#include "engine/core/LoadContext.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"

namespace kibo {

std::string LoadContext::location() const {
    std::string out = fileName_;
    // Empty parts are skipped, giving for example: a.json: object "Door": field "x".
    if (!objectPath_.empty()) out += ": object \"" + objectPath_ + "\"";
    if (!component_.empty()) out += ": component " + component_;
    if (!field_.empty()) out += ": field \"" + field_ + "\"";
    return out;
}

void LoadContext::fail(const std::string& problem) const { throw SceneDataError(location() + ": " + problem); }

void LoadContext::report(const std::string& problem) {
    std::string message = location() + ": " + problem;
    problems_.push_back(message);
    if (!quiet) Console::error(message);
}

void LoadContext::defer(std::function<void()> fixup) { deferred_.push_back(std::move(fixup)); }

void LoadContext::runDeferred() {
    // The list is moved out first, so a fixup that defers another does not disturb this loop; the
    // new one waits for the next call.
    auto pending = std::move(deferred_);
    deferred_.clear();
    for (auto& fixup : pending) fixup();
}

SceneObject* LoadContext::resolve(const std::string& path) const {
    if (!roots_) return nullptr;
    return resolvePath(*roots_, path);
}

}  // namespace kibo
