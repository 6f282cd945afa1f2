/*
 * Reads whole text files into shared assets. The file is looked up on each load, but its contents
 * are read only if the cache holds no live asset for it.
 */
#include "engine/resources/TextAsset.h"

#include <fstream>
#include <sstream>

#include "engine/resources/ResourceCache.h"
#include "engine/resources/ResourceFiles.h"

namespace kibo {
namespace {

ResourceCache<TextAsset>& cache() {
    static auto* c = new ResourceCache<TextAsset>();
    return *c;
}

}  // namespace

std::shared_ptr<TextAsset> TextAsset::load(const std::string& path) {
    auto file = findResourceFile(path, {".txt", ".json", ".bytes"});
    // Keyed by the file found, so "a" and "a.txt" share one asset when both lead to a.txt; a
    // missing file has only its path to be reported under.
    return cache().get(file ? file->lexically_normal().string() : resourceKey(path), [&](const auto& fail) {
        if (!file) {
            fail("Text resource \"" + path + "\" not found under " + resourcesFolder().string());
            return std::shared_ptr<TextAsset>();
        }
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        // Catches a file that did not open. An empty one passes and gives an empty text.
        if (!in && !in.eof()) {
            fail("Text resource \"" + path + "\" cannot be read from " + file->string());
            return std::shared_ptr<TextAsset>();
        }
        auto asset = std::shared_ptr<TextAsset>(new TextAsset());
        asset->text_ = content.str();
        asset->path_ = path;
        return asset;
    });
}

std::shared_ptr<TextAsset> TextAsset::tryLoad(const std::string& path) {
    // Looks first, because load would report the missing path.
    if (!findResourceFile(path, {".txt", ".json", ".bytes"})) return nullptr;
    return load(path);
}

void TextAsset::clearCache() { cache().clear(); }

}  // namespace kibo
