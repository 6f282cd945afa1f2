/*
 * Draws one sprite at its object's transform, after letting an active animator choose the picture
 * and gathering the colour effects of the components beside it. It also works out the world
 * rectangle the sprite covers and reports its state as JSON.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Painter.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(SpriteRenderer, "SpriteRenderer")
void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& t) {
    t.base<Renderer>()
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color_)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("size", &SpriteRenderer::size);
}

SpriteEffect SpriteRenderer::effect() const {
    SpriteEffect e;
    // A grayscale material sets the starting gray; a grayscale component can then raise it but not
    // lower it.
    if (material_ && material_->shader().name() == kGrayScaleShader) e.gray = std::clamp(material_->getFloat(kEffectAmount), 0.0f, 1.0f);
    // Contributions follow component order, which matters for tints, since the last one wins.
    for (const auto& c : sceneObject().components())
        if (auto* source = dynamic_cast<const SpriteEffectSource*>(c.get()); source && c->isActiveAndEnabled())
            source->contribute(e);
    return e;
}

std::optional<Rect> SpriteRenderer::worldBounds() const {
    if (!sprite) return std::nullopt;
    // One positive component is enough for the explicit size to replace the sprite's own.
    Vec2 s = size.x > 0 || size.y > 0 ? size : sprite->size();
    Vec2 pivot = sprite->pivot();
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    float w = s.x * scale.x, h = s.y * scale.y;
    float rad = t.rotation() * kDegToRad, cs = std::cos(rad), sn = std::sin(rad);
    Vec3 p = t.position();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (float u : {0.0f, 1.0f})
        for (float v : {0.0f, 1.0f}) {
            // Corners are taken relative to the pivot, scaled, then rotated. A sprite 2 wide and 1
            // high with a centred pivot has a corner at (-1, -0.5); turned by 90 degrees it lands
            // at (0.5, -1), and the box becomes 1 by 2. Taking minima and maxima also copes with a
            // negative scale.
            float lx = (u - pivot.x) * w, ly = (v - pivot.y) * h;
            float x = p.x + lx * cs - ly * sn, y = p.y + lx * sn + ly * cs;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::draw(Painter& painter) {
    // An animator on the object chooses the frame shown.
    if (const auto* animator = sceneObject().getComponent<Animator>(); animator && animator->isActiveAndEnabled()) {
        std::string frame = animator->currentFrame();
        // The path comparison skips the load while the frame is unchanged. An empty frame name or
        // a failed load keeps the current sprite, and a loaded frame stays in the field after the
        // animator is disabled.
        if (!frame.empty() && (!sprite || sprite->path() != frame))
            if (SpritePtr framed = Sprite::load(frame)) sprite = std::move(framed);
    }
    if (!sprite) return;
    SpriteDraw how;
    how.flipX = flipX;
    how.flipY = flipY;
    how.color = color_;
    how.effect = effect();
    how.size = size;
    painter.drawSprite(*sprite, transform(), how);
}

void SpriteRenderer::describeState(nlohmann::json& out) const {
    // A missing sprite is written as null, so the key is present either way.
    out["sprite"] = sprite ? nlohmann::json(sprite->name()) : nlohmann::json(nullptr);
    out["color"] = {color_.r, color_.g, color_.b, color_.a};
}

void setColorWithChildren(SpriteRenderer& renderer, Color color) {
    renderer.setColor(color);
    for (SpriteRenderer* r : renderer.sceneObject().getComponentsInChildren<SpriteRenderer>(true)) r->setColor(color);
}

}  // namespace kibo
