#pragma once
// Text drawn in the world, in a sorting layer like sprites. A font size of 10 is one world unit
// per em; the text is placed in a box of `width` x `height` world units centred on the object
// (zero width: no wrapping) by its alignment.

#include <string>
#include <vector>

#include "engine/core/Colorable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAlignment.h"
#include "engine/resources/Font.h"

namespace kibo {

class TextRenderer : public Renderer, public Colorable {
    KIBO_COMPONENT(TextRenderer)
public:
    std::string text;
    FontPtr font;  // none: the default font
    float fontSize = 10;
    TextAlignment alignment = TextAlignment::Center;
    float width = 0;
    float height = 0;
    bool richText = true;
    // Outline thickness as a fraction of the font size (0..1; 1 is a quarter of the size).
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    // The picture of the current text (made on demand; nullptr for empty text or no font).
    const SpritePtr& picture();
    std::optional<Rect> worldBounds() const override;
    void draw(Painter& painter) override;
    void describeState(nlohmann::json& out) const override;

    static constexpr float kPixelsPerEm = 100.0f;

private:
    Color color_ = Color::white();
    std::string pictureKey_;
    SpritePtr picture_;
};

}  // namespace kibo
