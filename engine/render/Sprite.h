#pragma once
// A picture to draw: RGBA pixels, a pivot (0..1 from the bottom left) and a scale of 100 pixels per
// world unit unless its file says otherwise. Sprites are resources: a path under resources/ with the
// extension optional (.png, .jpg, .jpeg), loaded once and shared.
//
// Optional settings sit beside the picture in "<picture>.json": {"pivot": [x, y], "pixelsPerUnit": n}.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/FieldCodecs.h"
#include "engine/core/Math.h"

struct SDL_Surface;

namespace kibo {

class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // Takes ownership of `surface` (converted to RGBA32 when it is not).
    static std::shared_ptr<Sprite> fromSurface(std::string name, SDL_Surface* surface, Vec2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = kDefaultPixelsPerUnit);
    // A single pixel of one colour (overlays, plain widgets).
    static std::shared_ptr<Sprite> solid(std::string name, Color color, Vec2 pivot = {0.5f, 0.5f});
    // The resource at `path` (cached); nullptr, with an error logged once per path, when it is missing.
    static std::shared_ptr<Sprite> load(const std::string& path);
    // Forgets cached resources (tests that rewrite files).
    static void clearCache();

    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // The file name without folders and extension ("rosu_balon").
    const std::string& name() const { return name_; }
    // The resource path it was loaded by; empty for sprites made in code.
    const std::string& path() const { return path_; }
    int pixelWidth() const;
    int pixelHeight() const;
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units at scale 1.
    Vec2 size() const;
    // Unique for the life of the process (keys of texture caches).
    std::uint64_t id() const { return id_; }
    SDL_Surface* surface() const { return surface_; }

private:
    Sprite() = default;
    std::string name_;
    std::string path_;
    SDL_Surface* surface_ = nullptr;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    std::uint64_t id_ = 0;
};

using SpritePtr = std::shared_ptr<Sprite>;

template <>
struct ResourceTraits<Sprite> {
    static std::shared_ptr<Sprite> load(const std::string& path) { return Sprite::load(path); }
    static std::string pathOf(const Sprite& sprite) { return sprite.path(); }
};

}  // namespace kibo
