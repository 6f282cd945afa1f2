#pragma once
// Lays out and rasterises text: UTF-8 with optional rich-text tags, word wrapping to a width, lines
// aligned left, centre or right, an optional outline. The picture has the text's colour (or that of
// <color> tags) at full opacity; drawers apply the text's alpha.
//
// Rich-text tags: <b>…</b>, <i>…</i>, <color=#RRGGBB> or <color=#RRGGBBAA>…</color>,
// <link="id">…</link> (or <link=id>). Anything else in angle brackets is shown as written.

#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextAlignment.h"
#include "engine/resources/Font.h"

namespace kibo {

struct TextRasterStyle {
    int pixelSize = 32;
    Color color = Color::white();  // alpha unused
    TextAlignment alignment = TextAlignment::Center;
    // Lines break at spaces to stay within this width in pixels; 0: no wrapping.
    float wrapWidth = 0;
    bool richText = true;
    float lineSpacing = 1.0f;
    float outlineWidth = 0;  // pixels
    Color outlineColor{0, 0, 0, 1};
};

struct TextLinkArea {
    std::string id;
    // Pixel rectangles in the picture, top-left origin.
    std::vector<SDL_Rect> rects;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct TextMeasure {
    float width = 0, height = 0;
    // The widest word is wider than the wrap width.
    bool overflowsWidth = false;
};

// Outline pixels for an outline given as a fraction (0..1) of the font size: 1 is a quarter of the size.
inline float outlineFraction(float fraction, int pixelSize) {
    return std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(pixelSize) * 0.25f;
}

// Identifies the picture of a text in a style and font (pictures are made again when it changes).
std::string pictureKey(const std::string& text, const TextRasterStyle& style, const Font* font);

class TextRaster {
public:
    // Size of the laid-out text, without rasterising.
    static TextMeasure measure(Font& font, const std::string& text, const TextRasterStyle& style);
    // The picture (RGBA32), or nullptr for empty text or a font that cannot be opened.
    static SurfacePtr render(Font& font, const std::string& text, const TextRasterStyle& style,
                             std::vector<TextLinkArea>* links = nullptr);
    // The largest size in [minSize, maxSize] at which the text fits `box` (pixels at size 1 scale):
    // wrapped to box width when `wrap`, no taller than the box. minSize when nothing fits.
    static int bestFitSize(Font& font, const std::string& text, TextRasterStyle style, Vec2 box, int minSize, int maxSize);
    // The text without its tags.
    static std::string plainText(const std::string& text, bool richText = true);
};

}  // namespace kibo
