/*
 * Loads each JSON file under the content folder's scenes and templates and gathers what is wrong
 * as lines of text. For one file, the problems met while reading come first, then those its
 * components report about themselves, object by object. An exception ends the check of its own
 * file only, so one pass reports on the whole folder. The option's module runs the check while the
 * application is being set up and ends the process there.
 */
#include "app/ContentCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneReader.h"
#include "engine/platform/Console.h"
#include "engine/runtime/Application.h"

namespace kibo::app {

namespace {

std::vector<std::filesystem::path> jsonFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    // A missing folder gives an empty list, not a problem, so content without templates still
    // passes.
    if (!std::filesystem::is_directory(folder, ec)) return out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") out.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

void checkObject(const SceneObject& object, const std::string& file, std::vector<std::string>& problems) {
    for (const auto& component : object.components()) {
        // Each component fills a list of its own, so that file, object and component can be put
        // before each problem.
        std::vector<std::string> own;
        component->checkContent(own);
        for (const auto& p : own)
            problems.push_back(file + ": object \"" + object.path() + "\": component " + component->typeName() + ": " + p);
    }
    // Parents are reported before their children, at any depth.
    for (const auto& child : object.children()) checkObject(*child, file, problems);
}

void checkFile(const std::filesystem::path& file, const std::filesystem::path& contentDir, const SceneReader& reader,
               std::vector<std::string>& problems) {
    std::string label = std::filesystem::relative(file, contentDir).generic_string();
    LoadContext ctx(label);
    ctx.quiet = true;
    try {
        auto roots = reader.readFile(file, ctx);
        // These were gathered while the objects were built and hold even when the file loaded.
        for (const auto& p : ctx.problems()) problems.push_back(p);
        for (const auto& root : roots) checkObject(*root, label, problems);
        // Destruction waits until all roots are checked, and comes before the next file is read,
        // so objects of different files do not pile up.
        for (const auto& root : roots) SceneObject::destroyNow(root.get());
    } catch (const std::exception& e) {
        // Problems noted before the exception are kept, and the text of the exception follows
        // them.
        for (const auto& p : ctx.problems()) problems.push_back(p);
        problems.push_back(e.what());
    }
}

}  // namespace

ContentCheckResult checkContent(const std::filesystem::path& contentDir) {
    ContentCheckResult result;
    EngineOptions options;
    options.contentDir = contentDir;
    Engine engine(options);
    SceneReader reader(contentDir);
    for (const auto& file : jsonFiles(contentDir / "scenes")) {
        // Counted before reading, so a file that fails to load is still in the total.
        ++result.scenes;
        checkFile(file, contentDir, reader, result.problems);
    }
    for (const auto& file : jsonFiles(contentDir / "templates")) {
        ++result.templates;
        checkFile(file, contentDir, reader, result.problems);
    }
    return result;
}

namespace {

const OptionRegistrar option{{"--check-content", "", "check every scene and template of the content folder, then exit",
                              [](const std::string&) { return true; }}};

const ModuleRegistrar module{[](const CommandLine& cl, Application& application) {
    if (!cl.has("--check-content")) return;
    ContentCheckResult result = checkContent(application.options().contentDir);
    for (const auto& p : result.problems) std::fprintf(stdout, "%s\n", p.c_str());
    std::fprintf(stdout, "Checked %d scenes and %d templates: %zu problem%s.\n", result.scenes, result.templates,
                 result.problems.size(), result.problems.size() == 1 ? "" : "s");
    std::fflush(stdout);
    // Exiting here means that later installers and the run itself never start. The status is 0
    // without problems and 1 otherwise, for use in scripts.
    std::exit(result.ok() ? 0 : 1);
}};

}  // namespace

}  // namespace kibo::app
