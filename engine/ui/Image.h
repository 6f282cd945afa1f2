#pragma once
// An interface picture: a sprite stretched over the element's rectangle (or a plain colour without
// a sprite), tinted by its colour.

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace kibo {

class Image : public Graphic {
    KIBO_COMPONENT(Image)
public:
    SpritePtr sprite;
    // Keeps the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;

    void drawIn(Painter& painter, Rect screenRect, float pixelsPerUnit) override;
    void describeState(nlohmann::json& out) const override;
};

}  // namespace kibo
