#pragma once
// Draws a sprite at its object's transform, tinted by `color` (alpha included), in its sorting layer
// and order. Components on the same object that are SpriteEffectSources (tint, RGB offsets, gray)
// and a grayscale material's "_EffectAmount" change the picture.

#include <optional>

#include "engine/core/Colorable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteEffect.h"

namespace kibo {

class SpriteRenderer : public Renderer, public Colorable {
    KIBO_COMPONENT(SpriteRenderer)
public:
    SpritePtr sprite;
    bool flipX = false;
    bool flipY = false;
    // Drawn size in world units; zero: the sprite's own size.
    Vec2 size{0, 0};

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    // The effect the picture is drawn with this frame.
    SpriteEffect effect() const;
    std::optional<Rect> worldBounds() const override;
    void draw(Painter& painter) override;
    void describeState(nlohmann::json& out) const override;

private:
    Color color_ = Color::white();
};

// Sets a colour on a renderer and on every sprite renderer below its object.
void setColorWithChildren(SpriteRenderer& renderer, Color color);

}  // namespace kibo
