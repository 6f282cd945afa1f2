/*
 * Draws sprites, filled rectangles and triangles through SDL, turning coordinates with the origin
 * at the bottom left into target pixels with the origin at the top left. World drawing goes
 * through the camera last given to setCamera, so that must be set first. Textures are made on
 * first use and cached per sprite and effect; beginFrame, called once before each frame's drawing,
 * clears out the stale ones.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Console.h"
#include "engine/render/Camera.h"

namespace kibo {

// Adding 0.5 rounds to the nearest value: 0.5 becomes 127.5 + 0.5 = 128. Channels outside 0 to 1
// are clamped first.
Uint8 toByte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

Painter::Painter(SDL_Renderer* renderer, int width, int height) : renderer_(renderer), width_(width), height_(height) {}

Painter::~Painter() {
    for (auto& [key, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

void Painter::beginFrame() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Plain textures stay as long as their sprite lives. Those with an effect must also have
        // been used since the last call, otherwise an effect with changing values would pile up a
        // texture for each value.
        bool stale = it->second.owner.expired() || (it->second.withEffect && !it->second.used);
        if (stale) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

void Painter::setCamera(const Camera* camera) { camera_ = camera; }

SDL_FPoint Painter::screenToTarget(Vec2 screen) const {
    // Flips y: on a target 600 pixels high, screen y 100 becomes 500.
    return {screen.x, static_cast<float>(height_) - screen.y};
}

SDL_FPoint Painter::toTarget(Vec3 world) const {
    if (!camera_) return {0, 0};
    Vec3 s = camera_->worldToScreenPoint(world);
    return screenToTarget(s.xy());
}

float Painter::pixelsPerUnit() const { return camera_ ? camera_->pixelsPerUnit() : 100.0f; }

SDL_Texture* Painter::texture(const Sprite& sprite, const SpriteEffect& effect) {
    if (!sprite.surface()) return nullptr;
    bool plain = effect.identity();
    // Every effect that changes nothing shares key 0, so the sprite has one plain texture.
    auto key = std::make_pair(sprite.id(), plain ? 0 : effect.key());
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.used = true;
        return it->second.texture;
    }
    SDL_Texture* texture = nullptr;
    if (plain) {
        texture = SDL_CreateTextureFromSurface(renderer_, sprite.surface());
    } else if (SDL_Surface* changed = effect.apply(*sprite.surface())) {
        texture = SDL_CreateTextureFromSurface(renderer_, changed);
        SDL_FreeSurface(changed);
    }
    if (!texture) {
        Console::error("Texture for sprite \"" + sprite.name() + "\" cannot be made: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The weak reference does not keep the sprite alive; once the sprite is gone, beginFrame
    // destroys the texture.
    textures_[key] = Entry{sprite.weak_from_this(), texture, !plain, true};
    return texture;
}

// The tint stays on the cached texture, which several draws may share, so it is set again before
// each draw.
void Painter::modulate(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, toByte(color.r), toByte(color.g), toByte(color.b));
    SDL_SetTextureAlphaMod(texture, toByte(color.a));
}

void Painter::drawSprite(const Sprite& sprite, const Transform& transform, const SpriteDraw& how) {
    if (!camera_ || how.color.a <= 0) return;
    Vec3 scale = transform.lossyScale();
    Vec2 size = how.size.x > 0 || how.size.y > 0 ? how.size : sprite.size();
    float ppu = pixelsPerUnit();
    float w = std::fabs(size.x * scale.x) * ppu;
    float h = std::fabs(size.y * scale.y) * ppu;
    if (w <= 0 || h <= 0) return;
    // A negative scale mirrors the picture, and a requested flip on top of it cancels out.
    bool flipX = how.flipX != (scale.x < 0);
    bool flipY = how.flipY != (scale.y < 0);
    // The pivot, measured in the drawn (possibly flipped) picture from its top-left corner.
    Vec2 pivot = sprite.pivot();
    // In a 40 by 20 picture, pivot (0.25, 0) lies at px = 10, py = 20; flipped horizontally px is
    // 30. The pivot's y counts upwards, hence the 1 - y when not flipped.
    float px = (flipX ? 1 - pivot.x : pivot.x) * w;
    float py = (flipY ? pivot.y : 1 - pivot.y) * h;
    SDL_FPoint at = toTarget(transform.position());
    SDL_FRect dst{at.x - px, at.y - py, w, h};
    // Cheap rejection of what lies clearly off the target.
    float reach = w + h;
    // Width plus height is never less than the diagonal, so with the pivot inside the picture no
    // rotation can reach further than this.
    if (at.x + reach < 0 || at.y + reach < 0 || at.x - reach > width_ || at.y - reach > height_) return;
    SDL_Texture* tex = texture(sprite, how.effect);
    if (!tex) return;
    modulate(tex, how.color);
    SDL_FPoint centre{px, py};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns positive angles clockwise, so the sign is reversed to make positive rotations
    // counterclockwise.
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -transform.rotation(), &centre, static_cast<SDL_RendererFlip>(flip));
}

void Painter::drawSpriteInScreenRect(const Sprite& sprite, Rect r, Color color, float degrees) {
    if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
    SDL_Texture* tex = texture(sprite);
    if (!tex) return;
    modulate(tex, color);
    // The rectangle's upper edge is y + height. On a target 600 high, y = 100 and height = 50 put
    // the top at 450.
    SDL_FPoint topLeft = screenToTarget({r.x, r.y + r.height});
    SDL_FRect dst{topLeft.x, topLeft.y, r.width, r.height};
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -degrees, nullptr, SDL_FLIP_NONE);
}

void Painter::fillScreenRect(Rect r, Color color) {
    if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
    SDL_FPoint topLeft = screenToTarget({r.x, r.y + r.height});
    SDL_FRect dst{topLeft.x, topLeft.y, r.width, r.height};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
    SDL_RenderFillRectF(renderer_, &dst);
}

void Painter::drawGeometry(const SDL_Vertex* vertices, int count) {
    // Without a texture the vertex colours alone fill the triangles; fewer than three vertices
    // draw nothing.
    if (count >= 3) SDL_RenderGeometry(renderer_, nullptr, vertices, count, nullptr, 0);
}

}  // namespace kibo
