/*
 * Lists the pictures of one resource folder by name and fetches them on demand. Loading an atlas
 * reads only the directory, not pixels; getSprite joins the folder path and the name and leaves
 * caching and the missing-file error to Sprite::load.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/Console.h"
#include "engine/resources/ResourceFiles.h"

namespace kibo {

std::shared_ptr<SpriteAtlas> SpriteAtlas::load(const std::string& path) {
    std::filesystem::path relative(path);
    std::filesystem::path folder = resourcesFolder() / relative;
    // With an error code, an unreadable folder gives a failed test or an empty listing instead of
    // an exception.
    std::error_code ec;
    if (!isSafeRelativePath(relative) || !std::filesystem::is_directory(folder, ec)) {
        Console::error("Sprite atlas \"" + path + "\" not found under " + resourcesFolder().string());
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->path_ = path;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (entry.is_regular_file(ec) && (ext == ".png" || ext == ".jpg" || ext == ".jpeg"))
            atlas->names_.push_back(entry.path().stem().string());
    }
    // Directory iteration has no defined order, so sorting keeps names() repeatable.
    std::sort(atlas->names_.begin(), atlas->names_.end());
    return atlas;
}

SpritePtr SpriteAtlas::getSprite(const std::string& name) const {
    // A separator would let the name reach into another folder, so only plain file names pass.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
        Console::error("Sprite atlas \"" + path_ + "\" has no sprite \"" + name + "\"");
        return nullptr;
    }
    return Sprite::load(path_ + "/" + name);
}

}  // namespace kibo
