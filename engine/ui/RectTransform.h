#pragma once
// The layout of an interface element inside its parent's rectangle, in canvas units: anchors
// (fractions of the parent), a pivot (fraction of itself), a size added to the anchored span, and the
// object's local position as the offset of the pivot from its anchor point. Local scale scales the
// rectangle about its pivot.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace kibo {

class RectTransform : public Component {
    KIBO_COMPONENT(RectTransform)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    // Fills the parent's rectangle.
    void stretch();

    // The rectangle of this element inside `parent` (canvas units, bottom-left origin).
    Rect rectIn(Rect parent) const;
};

}  // namespace kibo
