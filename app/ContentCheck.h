#pragma once
// `--check-content`: reads every scene and template of the content folder as the game would and
// reports each file, object and field that is wrong, without running anything.

#include <filesystem>
#include <string>
#include <vector>

namespace kibo::app {

struct ContentCheckResult {
    int scenes = 0;
    int templates = 0;
    // "file: object \"path\": component T: field \"f\": problem", one per problem.
    std::vector<std::string> problems;
    bool ok() const { return problems.empty(); }
};

ContentCheckResult checkContent(const std::filesystem::path& contentDir);

}  // namespace kibo::app
