/*
 * Computes an element's rectangle from its parent's. The offset lives in the transform's local
 * position, not in a field here, so moving the object moves the element.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(RectTransform, "RectTransform")
void RectTransform::describe(TypeBuilder<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition().xy(); }

void RectTransform::setAnchoredPosition(Vec2 position) {
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({position.x, position.y, p.z});
}

// Pivot and local scale stay as they are.
void RectTransform::stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    setAnchoredPosition({0, 0});
}

// In a 200x100 parent at the origin, with anchors and pivot at 0.5, size 40x20 and position (10,
// 0), the pivot lands on (110, 50) and the rectangle starts at (90, 40).
Rect RectTransform::rectIn(Rect parent) const {
    Vec2 a0{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    Vec2 a1{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    Vec3 scale = transform().localScale();
    Vec2 size{(a1.x - a0.x + sizeDelta.x) * scale.x, (a1.y - a0.y + sizeDelta.y) * scale.y};
    Vec2 at = anchoredPosition();
    Vec2 pivotPoint{a0.x + (a1.x - a0.x) * pivot.x + at.x, a0.y + (a1.y - a0.y) * pivot.y + at.y};
    Rect r{pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
    // A negative scale or size is turned round: x 100 with width -40 becomes x 60 with width 40.
    if (r.width < 0) r.x += r.width, r.width = -r.width;
    if (r.height < 0) r.y += r.height, r.height = -r.height;
    return r;
}

}  // namespace kibo
