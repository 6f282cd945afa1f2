/*
 * Draws a sprite, or a plain rectangle without one, in the tinted colour; the state it describes
 * holds the untinted colour.
 */
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include "engine/render/Painter.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(Image, "Image")
void Image::describe(TypeBuilder<Image>& t) {
    t.base<Graphic>().field("sprite", &Image::sprite).field("preserveAspect", &Image::preserveAspect);
}

void Image::drawIn(Painter& painter, Rect r, float) {
    if (!sprite) {
        painter.fillScreenRect(r, drawColor());
        return;
    }
    if (preserveAspect && sprite->pixelWidth() > 0 && sprite->pixelHeight() > 0) {
        float aspect = static_cast<float>(sprite->pixelWidth()) / static_cast<float>(sprite->pixelHeight());
        float w = r.width, h = r.height;
        // Shrinks the side that is too long: a 200x100 sprite (aspect 2) in a 300x100 rectangle
        // gets w = 200, and is then moved 50 right to stay centred.
        if (w / h > aspect) w = h * aspect;
        else h = w / aspect;
        r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    }
    painter.drawSpriteInScreenRect(*sprite, r, drawColor());
}

void Image::describeState(nlohmann::json& out) const {
    out["sprite"] = sprite ? nlohmann::json(sprite->name()) : nlohmann::json(nullptr);
    out["color"] = {color_.r, color_.g, color_.b, color_.a};
}

}  // namespace kibo
