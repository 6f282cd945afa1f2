/*
 * Resolves resource paths below the content folder of the current engine, or below "content" in
 * the working directory when there is none. The file lookup refuses unsafe paths before it touches
 * the disk, while a cache key can also be made for a file that does not exist.
 */
#include "engine/resources/ResourceFiles.h"

#include "engine/core/Engine.h"

namespace kibo {
namespace {

std::filesystem::path contentFolder() {
    Engine* engine = Engine::current();
    return engine ? engine->contentDir() : std::filesystem::path("content");
}

}  // namespace

std::filesystem::path resourcesFolder() { return contentFolder() / "resources"; }
std::filesystem::path fontsFolder() { return contentFolder() / "fonts"; }

bool isSafeRelativePath(const std::filesystem::path& path) {
    // A root name alone, as in "C:x" on Windows, is not absolute but would still replace the base
    // folder when joined.
    if (path.empty() || path.is_absolute() || path.has_root_name()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

std::optional<std::filesystem::path> findResourceFile(const std::string& path,
                                                      std::initializer_list<const char*> extensions) {
    std::filesystem::path relative(path);
    if (!isSafeRelativePath(relative)) return std::nullopt;
    std::filesystem::path base = resourcesFolder() / relative;
    std::error_code ec;
    // A name with a dot that is no file still gets the candidates: with ".txt" given, "a.b" goes
    // on to "a.b.txt".
    if (relative.has_extension() && std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : extensions) {
        std::filesystem::path candidate = base;
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::string resourceKey(const std::string& path) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::weakly_canonical(resourcesFolder(), ec);
    if (ec) folder = resourcesFolder();
    return (folder / path).lexically_normal().string();
}

}  // namespace kibo
