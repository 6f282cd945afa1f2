#pragma once
// Where packaged resources live: paths under the content's resources/ folder, with the extension
// optional (the first of the candidate extensions that exists is taken). Fonts sit in the content's
// fonts/ folder.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

namespace kibo {

std::filesystem::path resourcesFolder();
std::filesystem::path fontsFolder();
// The file a resource path names, or nothing when no candidate exists. Paths that climb out of the
// resources folder ("..") or are absolute name nothing.
std::optional<std::filesystem::path> findResourceFile(const std::string& path,
                                                      std::initializer_list<const char*> extensions);
// The cache key of a resource path (the same file under every spelling of the content folder).
std::string resourceKey(const std::string& path);
// A relative path without "..", or nothing.
bool isSafeRelativePath(const std::filesystem::path& path);

}  // namespace kibo
