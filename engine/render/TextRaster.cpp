/*
 * Turns a string into styled pieces, the pieces into measured lines, and the lines into one RGBA32
 * picture. `split` reads the tags, `layOut` breaks and measures the lines, and both `measure` and
 * `render` work from that layout, so a measured size agrees with the picture up to the size cap in
 * `render`. `bestFitSize` searches by measuring repeatedly. The faces come from the Font and are
 * shared between calls, so style and outline set on a face stay there until they are set again.
 */
#include "engine/render/TextRaster.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kibo {
namespace {

// The look in force at one depth of tag nesting. `colored` tells a colour given by a tag from the
// default white, which must give way to the colour of the raster style.
struct Style {
    bool bold = false, italic = false;
    bool colored = false;
    Color color = Color::white();
    std::string link;
};

// A run of text in one style, a single blank, or a line break. A word whose style changes midway
// becomes several pieces. `width` stays 0 until `layOut` measures it.
struct Piece {
    std::string text;
    Style style;
    bool space = false, newline = false;
    int width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
};

// Accepts '#' with six or eight hex digits and leaves `out` alone on failure. Each step of two
// reads the digits at i + 1 and i + 2, so "#FF8000" gives 255, 128, 0 and keeps the preset alpha
// of 255.
bool parseHexColor(const std::string& hex, Color& out) {
    if (hex.size() != 7 && hex.size() != 9) return false;
    if (hex[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        unsigned byte = 0;
        for (std::size_t k = 1; k <= 2; ++k) {
            char c = hex[i + k];
            byte *= 16;
            if (c >= '0' && c <= '9') byte += static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') byte += static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') byte += static_cast<unsigned>(c - 'A' + 10);
            else return false;
        }
        v[i / 2] = byte;
    }
    out = {static_cast<float>(v[0]) / 255.0f, static_cast<float>(v[1]) / 255.0f, static_cast<float>(v[2]) / 255.0f,
           static_cast<float>(v[3]) / 255.0f};
    return true;
}

std::string unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Applies a tag to the style stack; false when it is not a known tag (then it is shown as text).
bool applyTag(const std::string& tag, std::vector<Style>& stack) {
    // A copy, so a nested tag inherits the styles around it and a rejected colour leaves the stack
    // as it was.
    Style top = stack.back();
    if (tag == "b" || tag == "i") {
        (tag == "b" ? top.bold : top.italic) = true;
        stack.push_back(top);
        return true;
    }
    if (tag.rfind("color=", 0) == 0) {
        if (!parseHexColor(unquote(tag.substr(6)), top.color)) return false;
        top.colored = true;
        stack.push_back(top);
        return true;
    }
    if (tag.rfind("link=", 0) == 0) {
        top.link = unquote(tag.substr(5));
        stack.push_back(top);
        return true;
    }
    // A closing tag removes the newest entry whatever its name, so "<b><i>x</b>" ends the italic.
    // The bottom entry stays, because callers read `stack.back()` without checking; a surplus
    // closing tag is swallowed.
    if (tag == "/b" || tag == "/i" || tag == "/color" || tag == "/link") {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }
    return false;
}

// Works byte by byte, which is sound for UTF-8 because the bytes of a multi-byte character never
// equal an ASCII one.
std::vector<Piece> split(const std::string& text, bool rich) {
    std::vector<Piece> out;
    std::vector<Style> stack{Style{}};
    std::string word;
    auto flush = [&] {
        if (!word.empty()) out.push_back({word, stack.back(), false, false, 0});
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (rich && c == '<') {
            std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                // Tried on a copy because the word gathered so far must be flushed in the old
                // style, and only once the tag is known to be valid. For an unknown tag just the
                // '<' is taken as text and scanning goes on after it, so "<a<b>" shows "<a" and
                // then turns bold.
                std::vector<Style> trial = stack;
                if (applyTag(tag, trial)) {
                    flush();
                    stack = std::move(trial);
                    i = close;
                    continue;
                }
            }
        }
        if (c == '\n') {
            flush();
            out.push_back({"", stack.back(), false, true, 0});
        } else if (c == ' ' || c == '\t') {
            flush();
            out.push_back({" ", stack.back(), true, false, 0});
        } else if (c != '\r') {
            word += c;
        }
    }
    flush();
    return out;
}

// The italic flag is set on each call, off as well as on, because the Font hands out the same face
// for the same size and weight. Bold is chosen by font file instead.
TTF_Font* faceFor(Font& font, int size, const Style& style) {
    TTF_Font* face = font.face(size, style.bold);
    if (face) TTF_SetFontStyle(face, style.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    return face;
}

// `ok` stays false when the regular face cannot be opened. `width` is that of the widest line.
struct Layout {
    std::vector<Line> lines;
    int lineSkip = 0, fontHeight = 0, width = 0, height = 0;
    bool overflowsWidth = false;
    bool ok = false;
};

Layout layOut(Font& font, const std::string& text, const TextRasterStyle& style) {
    Layout layout;
    TTF_Font* base = font.face(style.pixelSize, false);
    if (!base) return layout;
    layout.ok = true;
    layout.fontHeight = TTF_FontHeight(base);
    layout.lineSkip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(base) * style.lineSpacing)));
    std::vector<Piece> pieces = split(text, style.richText);
    const int wrap = style.wrapWidth > 0 ? static_cast<int>(std::floor(style.wrapWidth)) : 0;
    // There is at least one line, even for empty text, so the height below never counts fewer than
    // one.
    layout.lines.emplace_back();
    for (Piece& p : pieces) {
        if (p.newline) {
            layout.lines.emplace_back();
            continue;
        }
        int w = 0, h = 0;
        if (TTF_Font* face = faceFor(font, style.pixelSize, p.style)) TTF_SizeUTF8(face, p.text.c_str(), &w, &h);
        p.width = w;
        Line& line = layout.lines.back();
        // With a wrap of 100, a line of 60 plus a blank of 5 and a word of 50 would reach 115, so
        // the word moves down. The blanks before it are taken off again, leaving 60, or the line
        // would be aligned as if it were wider.
        if (wrap > 0 && !p.space && !line.pieces.empty() && line.width + w > wrap) {
            while (!line.pieces.empty() && line.pieces.back().space) {
                line.width -= line.pieces.back().width;
                line.pieces.pop_back();
            }
            layout.lines.emplace_back();
        }
        // Fetched anew because `emplace_back` may have moved the lines, leaving `line` dangling.
        Line& target = layout.lines.back();
        // When wrapping, blanks at the start of a line are dropped, except on the first line. That
        // includes lines begun by an explicit newline.
        if (p.space && target.pieces.empty() && layout.lines.size() > 1 && wrap > 0) continue;
        // A word is not broken inside: it sticks out of the wrap width and is reported, which
        // `bestFitSize` counts as not fitting.
        if (wrap > 0 && !p.space && w > wrap) layout.overflowsWidth = true;
        target.width += w;
        target.pieces.push_back(std::move(p));
    }
    for (const Line& l : layout.lines) layout.width = std::max(layout.width, l.width);
    int n = static_cast<int>(layout.lines.size());
    // The last line counts with its font height, not the line skip: three lines with skip 40 and
    // height 38 take 2 * 40 + 38 = 118.
    layout.height = (n - 1) * layout.lineSkip + layout.fontHeight;
    return layout;
}

// Source-over of an RGBA32 picture onto another at (x, y), with straight (not premultiplied) alpha.
void compositeOver(SDL_Surface* src, SDL_Surface* dst, int x0, int y0) {
    // Rows and columns outside the destination are skipped, so callers may place a picture partly
    // over an edge. Both surfaces must be RGBA32, since bytes 0 to 3 are read as red, green, blue
    // and alpha.
    for (int y = 0; y < src->h; ++y) {
        int dy = y + y0;
        if (dy < 0 || dy >= dst->h) continue;
        const auto* s = static_cast<const Uint8*>(src->pixels) + y * src->pitch;
        auto* d = static_cast<Uint8*>(dst->pixels) + dy * dst->pitch;
        for (int x = 0; x < src->w; ++x) {
            int dx = x + x0;
            if (dx < 0 || dx >= dst->w) continue;
            const Uint8* sp = s + x * 4;
            Uint8* dp = d + dx * 4;
            float sa = sp[3] / 255.0f, da = dp[3] / 255.0f;
            // Red 255 at alpha 128 over opaque red 0 gives `oa` = 1 and red 128. Where both alphas
            // are 0 the pixel is skipped, as the colour is divided by `oa`.
            float oa = sa + da * (1 - sa);
            if (oa <= 0) continue;
            for (int c = 0; c < 3; ++c)
                dp[c] = static_cast<Uint8>(std::clamp((sp[c] * sa + dp[c] * da * (1 - sa)) / oa, 0.0f, 255.0f) + 0.5f);
            dp[3] = static_cast<Uint8>(oa * 255.0f + 0.5f);
        }
    }
}

SDL_Color sdlColor(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The leading part of `text` that is no wider than `width` pixels.
std::string fitting(TTF_Font* face, const std::string& text, int width) {
    int extent = 0, count = 0;
    if (width <= 0 || TTF_MeasureUTF8(face, text.c_str(), width, &extent, &count) != 0) return {};
    std::size_t bytes = 0;
    // `count` is in characters, so bytes are counted by their lead bytes; continuation bytes
    // (10xxxxxx) stay with their character. With a count of 2, "é!a" is cut after 3 bytes.
    for (int n = 0; bytes < text.size(); ++bytes)
        if ((static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80 && n++ == count) break;
    return text.substr(0, bytes);
}

void blitText(TTF_Font* face, const std::string& whole, Color color, SDL_Surface* dst, int x, int y) {
    if (x >= dst->w || y >= dst->h) return;
    std::string text = whole;
    int w = 0, h = 0;
    // Text running past the right edge is shortened before it is rendered, so a very long word
    // does not ask for an equally long surface. The extra pixel lets the text reach the edge;
    // `compositeOver` clips the rest.
    if (TTF_SizeUTF8(face, text.c_str(), &w, &h) == 0 && x + w > dst->w) text = fitting(face, text, dst->w - x + 1);
    if (text.empty()) return;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, text.c_str(), sdlColor(color));
    if (!glyphs) return;
    // Converted because `compositeOver` relies on the RGBA32 byte order, which SDL_ttf's blended
    // surfaces need not have.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return;
    compositeOver(rgba, dst, x, y);
    SDL_FreeSurface(rgba);
}

}  // namespace

TextMeasure TextRaster::measure(Font& font, const std::string& text, const TextRasterStyle& style) {
    Layout l = layOut(font, text, style);
    // Rounded up and added on both sides: an outline of 1.2 pixels makes the picture 4 pixels
    // wider and higher.
    int pad = static_cast<int>(std::ceil(std::max(0.0f, style.outlineWidth)));
    return {static_cast<float>(l.width + 2 * pad), static_cast<float>(l.height + 2 * pad), l.overflowsWidth};
}

SurfacePtr TextRaster::render(Font& font, const std::string& text, const TextRasterStyle& style,
                              std::vector<TextLinkArea>* links) {
    if (links) links->clear();
    Layout layout = layOut(font, text, style);
    if (!layout.ok || layout.width <= 0) return nullptr;
    int pad = static_cast<int>(std::ceil(std::max(0.0f, style.outlineWidth)));
    // Text beyond this is cut off rather than asking for a picture of any size.
    constexpr int kMaxSide = 8192;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, std::min(layout.width + 2 * pad, kMaxSide),
                                                  std::min(layout.height + 2 * pad, kMaxSide), 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    // `compositeOver` blends with what is already there, so the picture must start fully
    // transparent.
    SDL_FillRect(out.get(), nullptr, 0);
    float fx = horizontalFraction(style.alignment);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const Line& line = layout.lines[i];
        // A line of 120 in a layout of 200 starts at 40 when centred and at 80 when right-aligned,
        // plus the padding.
        int x = pad + static_cast<int>(std::lround((layout.width - line.width) * fx));
        int y = pad + static_cast<int>(i) * layout.lineSkip;
        for (const Piece& p : line.pieces) {
            if (!p.space && !p.text.empty()) {
                if (TTF_Font* face = faceFor(font, style.pixelSize, p.style)) {
                    if (pad > 0) {
                        // An outlined glyph picture is `pad` larger on each side, hence the shift
                        // by -pad, and it goes down first so the fill covers its middle. The
                        // outline must return to 0, or the fill and later measurements with this
                        // shared face would include it.
                        TTF_SetFontOutline(face, pad);
                        blitText(face, p.text, style.outlineColor, out.get(), x - pad, y - pad);
                        TTF_SetFontOutline(face, 0);
                    }
                    blitText(face, p.text, p.style.colored ? p.style.color : style.color.withAlpha(1), out.get(), x, y);
                }
            }
            if (links && !p.style.link.empty() && p.width > 0) {
                // Pieces with the same id share one area, even from separate tags. Blanks inside a
                // link get rectangles too, leaving no gaps between its words.
                auto it = std::find_if(links->begin(), links->end(), [&](const TextLinkArea& a) { return a.id == p.style.link; });
                if (it == links->end()) it = links->insert(links->end(), TextLinkArea{p.style.link, {}});
                it->rects.push_back({x, y, p.width, layout.fontHeight});
            }
            x += p.width;
        }
    }
    return out;
}

int TextRaster::bestFitSize(Font& font, const std::string& text, TextRasterStyle style, Vec2 box, int minSize, int maxSize) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    auto fits = [&](int size) {
        // `style` is this function's own copy. Its wrap width and outline stay in pixels and do
        // not scale with the size tried.
        style.pixelSize = size;
        TextMeasure m = measure(font, text, style);
        return !m.overflowsWidth && m.width <= box.x + 0.5f && m.height <= box.y + 0.5f;
    };
    if (fits(maxSize)) return maxSize;
    int lo = minSize, hi = maxSize;  // the answer is in [lo, hi); lo is taken when nothing fits
    // With 10 to 40 and 23 the largest that fits, the middles tried are 25, 17, 21, 23 and 24,
    // ending at 23. The search assumes that a size above one that fails fails too.
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid;
    }
    return lo;
}

std::string TextRaster::plainText(const std::string& text, bool richText) {
    std::string out;
    // Uses the same splitter as the layout, so a tab comes out as one blank and carriage returns
    // vanish.
    for (const Piece& p : split(text, richText)) out += p.newline ? std::string("\n") : p.text;
    return out;
}

std::string pictureKey(const std::string& text, const TextRasterStyle& style, const Font* font) {
    // The text colour's alpha is left out of the key because the picture does not contain it, so
    // fading a text does not remake its picture. The outline's alpha is drawn in and therefore
    // counts.
    SDL_Color c = sdlColor(style.color), o = sdlColor(style.outlineColor);
    char head[160];
    std::snprintf(head, sizeof head, "%d|%d|%ld|%d|%.3f|%.3f|%02x%02x%02x|%02x%02x%02x%02x|%p|", style.pixelSize,
                  static_cast<int>(style.alignment), std::lround(style.wrapWidth), style.richText ? 1 : 0, style.lineSpacing,
                  style.outlineWidth, c.r, c.g, c.b, o.r, o.g, o.b, o.a, static_cast<const void*>(font));
    return head + text;
}

// The match is exact, including case, and `out` is unchanged when no name matches.
bool parseTextAlignment(const std::string& name, TextAlignment& out) {
    for (const auto& [value, text] : EnumNames<TextAlignment>::names)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}

}  // namespace kibo
