#pragma once
// Drawing into one SDL renderer (the window's, or a software renderer on an offscreen surface):
// the camera's mapping from world to target pixels, and the textures made for that renderer.

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteEffect.h"

namespace kibo {

class Camera;
class Transform;

struct SpriteDraw {
    bool flipX = false, flipY = false;
    Color color;
    SpriteEffect effect;
    // Size in world units; zero: the sprite's own size.
    Vec2 size{0, 0};
};

class Painter {
public:
    // Draws into `renderer` (not owned), whose output is width x height pixels.
    Painter(SDL_Renderer* renderer, int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Starts a frame: textures not used in the previous frame with an effect are dropped.
    void beginFrame();
    void setCamera(const Camera* camera);
    const Camera* camera() const { return camera_; }

    // World point to target pixels (top-left origin), through the current camera.
    SDL_FPoint toTarget(Vec3 world) const;
    // Screen point (bottom-left origin) to target pixels.
    SDL_FPoint screenToTarget(Vec2 screen) const;
    float pixelsPerUnit() const;

    SDL_Texture* texture(const Sprite& sprite, const SpriteEffect& effect = {});
    // A sprite placed by a transform (position, rotation, scale) with its pivot at the position.
    void drawSprite(const Sprite& sprite, const Transform& transform, const SpriteDraw& how);
    // A sprite in a screen rectangle (bottom-left origin), rotated by `degrees` about its centre.
    void drawSpriteInScreenRect(const Sprite& sprite, Rect screenRect, Color color, float degrees = 0);
    void fillScreenRect(Rect screenRect, Color color);
    // A triangle list in world space, one colour per vertex.
    void drawGeometry(const SDL_Vertex* vertices, int count);

    std::size_t cachedTextureCount() const { return textures_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Sprite> owner;
        SDL_Texture* texture = nullptr;
        bool withEffect = false;
        bool used = false;
    };
    static void modulate(SDL_Texture* texture, Color color);

    SDL_Renderer* renderer_;
    int width_, height_;
    const Camera* camera_ = nullptr;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Entry> textures_;
};

Uint8 toByte(float channel);

}  // namespace kibo
