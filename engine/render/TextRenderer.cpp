/*
 * Draws text as a sprite that is rasterised once and kept until something visible in it changes.
 * `draw` goes through `picture`, which compares a key of the current fields with that of the kept
 * sprite, so fields can be changed freely without notifying anything. `worldBounds` does not make
 * a picture and reports on the one last made.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Painter.h"
#include "engine/render/TextRaster.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(TextRenderer, "TextRenderer")
void TextRenderer::describe(TypeBuilder<TextRenderer>& t) {
    t.base<Renderer>()
        .field("text", &TextRenderer::text)
        .field("font", &TextRenderer::font)
        .field("fontSize", &TextRenderer::fontSize)
        .field("alignment", &TextRenderer::alignment)
        .field("width", &TextRenderer::width)
        .field("height", &TextRenderer::height)
        .field("richText", &TextRenderer::richText)
        .field("outlineWidth", &TextRenderer::outlineWidth)
        .field("outlineColor", &TextRenderer::outlineColor)
        .field("color", &TextRenderer::color_);
}

const SpritePtr& TextRenderer::picture() {
    FontPtr f = font ? font : Font::defaultFont();
    // Pixels per world unit of the picture: an em is fontSize / 10 units.
    const float pixelsPerUnit = kPixelsPerEm;
    TextRasterStyle style;
    // A font size of 10 gives 100 pixels per em, and 36 gives 360.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize / 10.0f * kPixelsPerEm)));
    style.alignment = alignment;
    style.wrapWidth = width > 0 ? width * pixelsPerUnit : 0;
    style.richText = richText;
    style.outlineWidth = outlineFraction(outlineWidth, style.pixelSize);
    style.outlineColor = outlineColor;
    style.color = color_;
    std::string key = pictureKey(text, style, f.get());
    if (key == pictureKey_) return picture_;
    // Stored before rendering, so an empty or failed result is remembered too and not tried again
    // until the key changes.
    pictureKey_ = key;
    picture_.reset();
    if (!f || text.empty()) return picture_;
    SurfacePtr surface = TextRaster::render(*f, text, style);
    if (!surface) return picture_;
    Vec2 size{static_cast<float>(surface->w) / pixelsPerUnit, static_cast<float>(surface->h) / pixelsPerUnit};
    Rect placed = alignIn({-width / 2, -height / 2, width, height}, size, alignment);
    // The pivot is the object's position as a fraction of the picture and may lie outside 0..1. In
    // a 4 x 2 box, a 1 x 0.5 picture at TopLeft has its corner at (-2, 0.5), so the pivot is (2,
    // -1).
    Vec2 pivot{-placed.x / size.x, -placed.y / size.y};
    picture_ = Sprite::fromSurface("text", surface.release(), pivot, pixelsPerUnit);
    return picture_;
}

std::optional<Rect> TextRenderer::worldBounds() const {
    Vec3 p = transform().position();
    Vec3 s = transform().lossyScale();
    // Before the first picture the text box stands in, which is empty at the default width and
    // height of 0. Rotation is not considered in either case.
    if (!picture_) return Rect{p.x - width * s.x / 2, p.y - height * s.y / 2, width * s.x, height * s.y};
    Vec2 size = picture_->size(), pivot = picture_->pivot();
    return Rect{p.x - pivot.x * size.x * s.x, p.y - pivot.y * size.y * s.y, size.x * s.x, size.y * s.y};
}

void TextRenderer::draw(Painter& painter) {
    const SpritePtr& pic = picture();
    if (!pic) return;
    SpriteDraw how;
    // The picture already holds the text and tag colours, so the tint is white; tinting with
    // `color_` would multiply the colour in twice.
    how.color = Color::white().withAlpha(color_.a);
    painter.drawSprite(*pic, transform(), how);
}

void TextRenderer::describeState(nlohmann::json& out) const { out["text"] = text; }

}  // namespace kibo
