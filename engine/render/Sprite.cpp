/*
 * Turns picture files, ready surfaces and single colours into shared sprites. All of them end in
 * fromSurface, which brings the pixels to RGBA32, takes over the surface and hands out the id. For
 * files, load first goes through a cache, the decoder and the optional settings file. The
 * destructor frees the surface, so a pointer from surface() lasts only as long as its sprite.
 */
#include "engine/render/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "engine/platform/Console.h"
#include "engine/resources/ResourceCache.h"
#include "engine/resources/ResourceFiles.h"

namespace kibo {
namespace {

// Atomic, so sprites made on different threads still get different ids; 0 stays the value of a
// sprite not yet numbered.
std::atomic<std::uint64_t> gNextSpriteId{1};

ResourceCache<Sprite>& cache() {
    static auto* c = new ResourceCache<Sprite>();
    return *c;
}

void initImageLibrary() {
    static const bool ready = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)ready;
}

// Pivot and scale keep the caller's values unless the file holds usable ones. A pivot entry that
// is not a number throws before pivot is assigned, which also skips the scale after it.
void readSidecar(const std::filesystem::path& picture, Vec2& pivot, float& pixelsPerUnit) {
    std::filesystem::path file = picture;
    file += ".json";
    std::ifstream in(file);
    if (!in) return;
    try {
        nlohmann::json j = nlohmann::json::parse(in);
        if (auto p = j.find("pivot"); p != j.end() && p->is_array() && p->size() == 2)
            pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
        if (auto u = j.find("pixelsPerUnit"); u != j.end() && u->is_number() && u->get<float>() > 0)
            pixelsPerUnit = u->get<float>();
    } catch (const std::exception& e) {
        Console::error("Sprite settings " + file.string() + " cannot be read: " + e.what());
    }
}

}  // namespace

std::shared_ptr<Sprite> Sprite::fromSurface(std::string name, SDL_Surface* surface, Vec2 pivot, float pixelsPerUnit) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The original is freed whether or not the conversion worked, so a caller must not touch
        // or free its surface after this call.
        SDL_FreeSurface(surface);
        if (!converted) return nullptr;
        surface = converted;
    }
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->name_ = std::move(name);
    sprite->surface_ = surface;
    sprite->pivot_ = pivot;
    // size() divides by this, so zero and negative scales are replaced by the default.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
    sprite->id_ = gNextSpriteId++;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::solid(std::string name, Color color, Vec2 pivot) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5, then 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, channel(color.r), channel(color.g), channel(color.b), channel(color.a)));
    // At one pixel per unit the single pixel covers exactly one world unit at scale 1.
    return fromSurface(std::move(name), s, pivot, 1.0f);
}

std::shared_ptr<Sprite> Sprite::load(const std::string& path) {
    auto file = findResourceFile(path, {".png", ".jpg", ".jpeg", ".PNG", ".JPG"});
    // Keyed by the file found, so different spellings that lead to one file share a sprite, whose
    // path_ is the spelling that loaded it. Without a file the key comes from the requested path.
    return cache().get(file ? file->lexically_normal().string() : resourceKey(path), [&](const auto& fail) -> std::shared_ptr<Sprite> {
        if (!file) {
            fail("Sprite \"" + path + "\" not found under " + resourcesFolder().string() + " (.png or .jpg)");
            return nullptr;
        }
        initImageLibrary();
        SDL_Surface* surface = IMG_Load(file->string().c_str());
        if (!surface) {
            fail("Sprite \"" + path + "\" cannot be read from " + file->string() + ": " + IMG_GetError());
            return nullptr;
        }
        Vec2 pivot{0.5f, 0.5f};
        float ppu = kDefaultPixelsPerUnit;
        readSidecar(*file, pivot, ppu);
        auto sprite = fromSurface(file->stem().string(), surface, pivot, ppu);
        // No surface to free here: fromSurface has already released it on failure.
        if (!sprite) {
            fail("Sprite \"" + path + "\" has a pixel format that cannot be converted");
            return nullptr;
        }
        sprite->path_ = path;
        return sprite;
    });
}

void Sprite::clearCache() { cache().clear(); }

Sprite::~Sprite() {
    if (surface_) SDL_FreeSurface(surface_);
}

int Sprite::pixelWidth() const { return surface_ ? surface_->w : 0; }
int Sprite::pixelHeight() const { return surface_ ? surface_->h : 0; }

Vec2 Sprite::size() const {
    return {static_cast<float>(pixelWidth()) / pixelsPerUnit_, static_cast<float>(pixelHeight()) / pixelsPerUnit_};
}

}  // namespace kibo
