/*
 * Renders a string to a picture through TextRaster, keeps that picture while its key stays the
 * same, and paints it aligned in the element's screen rectangle. Two caches work side by side: one
 * for the best-fit size, worked out in canvas units, and one for the picture, in screen pixels.
 * linkAt() depends on the picture, links and rectangle that the last drawing left behind.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(Text, "Text")
void Text::describe(TypeBuilder<Text>& t) {
    t.base<Graphic>()
        .field("text", &Text::text)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("richText", &Text::richText)
        .field("lineSpacing", &Text::lineSpacing)
        .field("bestFit", &Text::bestFit)
        .field("minSize", &Text::minSize)
        .field("maxSize", &Text::maxSize)
        .field("outlineWidth", &Text::outlineWidth)
        .field("outlineColor", &Text::outlineColor);
}

// The default font is kept in fallback_ after its first lookup; callers still check the result for
// null.
Font* Text::resolvedFont() {
    if (font) return font.get();
    if (!fallback_) fallback_ = Font::defaultFont();
    return fallback_.get();
}

Vec2 Text::boxInUnits() const {
    Canvas* c = canvas();
    if (!c) return {0, 0};
    auto r = c->rectOf(sceneObject());
    return r ? Vec2{r->width, r->height} : Vec2{0, 0};
}

int Text::fontSizeUsed() {
    if (!bestFit) return fontSize;
    Font* f = resolvedFont();
    if (!f) return fontSize;
    Vec2 box = boxInUnits();
    std::string key = text + '\x1f' + std::to_string(box.x) + 'x' + std::to_string(box.y) + '\x1f' + std::to_string(minSize) +
                      '-' + std::to_string(maxSize) + (wrap ? "w" : "") + std::to_string(lineSpacing);
    // The search runs only when the key differs from the last one. Box and resulting size are both
    // in canvas units.
    if (key != fitKey_) {
        fitKey_ = key;
        TextRasterStyle style;
        style.wrapWidth = wrap ? box.x : 0;
        style.richText = richText;
        style.lineSpacing = lineSpacing;
        fitSize_ = TextRaster::bestFitSize(*f, text, style, box, minSize, maxSize);
    }
    return fitSize_;
}

void Text::drawIn(Painter& painter, Rect screenRect, float pixelsPerUnit) {
    Font* f = resolvedFont();
    if (!f || text.empty() || color_.a <= 0) return;
    TextRasterStyle style;
    // Canvas units become pixels here: size 14 at 1.25 pixels per unit is 17.5, rounded to 18. The
    // floor of 1 keeps a tiny scale from asking for size zero.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSizeUsed()) * pixelsPerUnit)));
    style.alignment = alignment;
    style.wrapWidth = wrap ? screenRect.width : 0;
    style.richText = richText;
    style.lineSpacing = lineSpacing;
    style.outlineWidth = outlineFraction(outlineWidth, style.pixelSize);
    style.outlineColor = outlineColor;
    style.color = color_;
    std::string key = pictureKey(text, style, f);
    if (key != pictureKey_) {
        pictureKey_ = key;
        // The same call fills links_, so the areas belong to this picture. The key is already
        // stored, so a failed render is not tried again until the key changes.
        SurfacePtr surface = TextRaster::render(*f, text, style, &links_);
        picture_ = surface ? Sprite::fromSurface("text", surface.release(), {0.5f, 0.5f}, 1) : nullptr;
    }
    if (!picture_) return;
    Vec2 size{static_cast<float>(picture_->pixelWidth()), static_cast<float>(picture_->pixelHeight())};
    drawnRect_ = alignIn(screenRect, size, alignment);
    drawnScale_ = pixelsPerUnit;
    // The text colour is already in the picture, so the tint is white and takes only its alpha
    // from drawColor().
    painter.drawSpriteInScreenRect(*picture_, drawnRect_, Color::white().withAlpha(drawColor().a));
}

// Screen y grows upwards while link areas count downwards: with the drawn rectangle at y 300 and
// 40 high, a point at y 330 lies 10 pixels below the picture's top.
std::string Text::linkAt(Vec2 p) const {
    if (!picture_) return {};
    // Link areas are in picture pixels from the top left.
    float x = p.x - drawnRect_.x, y = drawnRect_.y + drawnRect_.height - p.y;
    for (const auto& link : links_)
        for (const SDL_Rect& r : link.rects)
            if (x >= static_cast<float>(r.x) && x <= static_cast<float>(r.x + r.w) && y >= static_cast<float>(r.y) &&
                y <= static_cast<float>(r.y + r.h))
                return link.id;
    return {};
}

void Text::describeState(nlohmann::json& out) const { out["text"] = text; }

}  // namespace kibo
