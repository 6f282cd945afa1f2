#pragma once
// Interface text in the element's rectangle: font size in canvas units, alignment, wrapping, rich
// text with links, an outline, and best fit (the largest size from `minSize` to `maxSize` at which
// the text fits the rectangle).

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextRaster.h"
#include "engine/resources/Font.h"
#include "engine/ui/Graphic.h"

namespace kibo {

class Text : public Graphic {
    KIBO_COMPONENT(Text)
public:
    std::string text;
    FontPtr font;  // none: the default font
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    // Outline thickness as a fraction of the font size (0..1; 1 is a quarter of the size).
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    // The size the text is drawn at (after best fit), in canvas units.
    int fontSizeUsed();
    // The link identifier of rich text under a screen point, or "" (as last drawn).
    std::string linkAt(Vec2 screenPoint) const;

    void drawIn(Painter& painter, Rect screenRect, float pixelsPerUnit) override;
    void describeState(nlohmann::json& out) const override;

private:
    Font* resolvedFont();
    Vec2 boxInUnits() const;

    FontPtr fallback_;
    std::string fitKey_;
    int fitSize_ = 0;
    std::string pictureKey_;
    SpritePtr picture_;
    std::vector<TextLinkArea> links_;
    Rect drawnRect_;     // screen rectangle of the picture
    float drawnScale_ = 1;
};

}  // namespace kibo
