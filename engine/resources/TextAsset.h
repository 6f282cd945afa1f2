#pragma once
// A text resource: a file under resources/ (".txt", ".json" or ".bytes", the extension optional),
// read once and shared.

#include <memory>
#include <string>

#include "engine/core/FieldCodecs.h"

namespace kibo {

class TextAsset {
public:
    // The resource at `path` (cached); nullptr, with an error logged once per path, when it is missing.
    static std::shared_ptr<TextAsset> load(const std::string& path);
    // Like load, but a missing resource is not an error (optional configuration files).
    static std::shared_ptr<TextAsset> tryLoad(const std::string& path);
    static void clearCache();

    const std::string& text() const { return text_; }
    const std::string& path() const { return path_; }

private:
    std::string text_;
    std::string path_;
};

template <>
struct ResourceTraits<TextAsset> {
    static std::shared_ptr<TextAsset> load(const std::string& path) { return TextAsset::load(path); }
    static std::string pathOf(const TextAsset& asset) { return asset.path(); }
};

}  // namespace kibo
