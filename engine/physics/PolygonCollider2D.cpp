/*
 * Holds a polygon's corner points and supplies them, shifted by the collider's offset, as one
 * outline, with setPoints reporting a replacement through shapeChanged.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <nlohmann/json.hpp>

namespace kibo {

KIBO_REGISTER_COMPONENT(PolygonCollider2D, "PolygonCollider2D")

void PolygonCollider2D::describe(TypeBuilder<PolygonCollider2D>& t) {
    t.base<Collider2D>().field("points", &PolygonCollider2D::points_);
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void PolygonCollider2D::outline(std::vector<ShapeOutline>& out) const {
    // Fewer than three points enclose no area, so such a collider adds no outline.
    if (points_.size() < 3) return;
    ShapeOutline s;
    Vec2 o = offset();
    for (Vec2 p : points_) s.points.push_back(p + o);
    out.push_back(std::move(s));
}

void PolygonCollider2D::describeState(nlohmann::json& out) const {
    Collider2D::describeState(out);
    out["points"] = points_.size();
}

}  // namespace kibo
