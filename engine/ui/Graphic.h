#pragma once
// Something an interface canvas draws in an element's rectangle (images, texts). Graphics with
// `raycastTarget` are what the pointer hits.

#include "engine/core/Colorable.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace kibo {

class Canvas;
class Painter;

class Graphic : public Component, public Colorable {
    KIBO_COMPONENT(Graphic)
public:
    bool raycastTarget = true;

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    // A multiplier a selectable sets to show its state (pressed, disabled), apart from the colour.
    void setStateTint(Color tint) { stateTint_ = tint; }
    Color drawColor() const {
        return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b, color_.a * stateTint_.a};
    }

    // The canvas above this element (nearest), or nullptr.
    Canvas* canvas() const;
    // `screenRect`: pixels, bottom-left origin; `pixelsPerUnit`: screen pixels per canvas unit.
    virtual void drawIn(Painter& painter, Rect screenRect, float pixelsPerUnit) = 0;

protected:
    Color color_ = Color::white();
    Color stateTint_ = Color::white();
};

}  // namespace kibo
