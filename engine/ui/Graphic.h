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

    // The canvas above this element (nearest), or nullptr.
    Canvas* canvas() const;
    // `screenRect`: pixels, bottom-left origin; `pixelsPerUnit`: screen pixels per canvas unit.
    virtual void drawIn(Painter& painter, Rect screenRect, float pixelsPerUnit) = 0;

protected:
    Color color_ = Color::white();
};

}  // namespace kibo
