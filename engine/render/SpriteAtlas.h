#pragma once
// A named set of sprites: a folder under resources/ whose pictures are its sprites by file name
// (without extension). Sprites are loaded when asked for, and shared like every sprite resource.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodecs.h"
#include "engine/render/Sprite.h"

namespace kibo {

class SpriteAtlas {
public:
    // The atlas at `path`; nullptr, with an error logged, when there is no such folder.
    static std::shared_ptr<SpriteAtlas> load(const std::string& path);

    const std::string& path() const { return path_; }
    // The sprite called `name`, or nullptr (with the error of a missing sprite) when it has none.
    SpritePtr getSprite(const std::string& name) const;
    // The names of its sprites, sorted.
    const std::vector<std::string>& names() const { return names_; }
    std::size_t spriteCount() const { return names_.size(); }

private:
    std::string path_;
    std::vector<std::string> names_;
};

template <>
struct ResourceTraits<SpriteAtlas> {
    static std::shared_ptr<SpriteAtlas> load(const std::string& path) { return SpriteAtlas::load(path); }
    static std::string pathOf(const SpriteAtlas& atlas) { return atlas.path(); }
};

}  // namespace kibo
