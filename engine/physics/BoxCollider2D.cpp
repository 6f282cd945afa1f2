/*
 * Keeps a box's size non-negative and turns it into the four local corners that physics builds its
 * fixture from.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace kibo {

KIBO_REGISTER_COMPONENT(BoxCollider2D, "BoxCollider2D")

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& t) {
    t.base<Collider2D>().field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::setSize(Vec2 size) {
    // A negative size is mirrored, so (-2, 1) is kept as (2, 1).
    size_ = {std::abs(size.x), std::abs(size.y)};
    shapeChanged();
}

void BoxCollider2D::outline(std::vector<ShapeOutline>& out) const {
    Vec2 h = size_ * 0.5f;
    Vec2 o = offset();
    ShapeOutline s;
    // Size (2, 1) with offset (1, 0) spans (0, -0.5) to (2, 0.5).
    s.points = {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    out.push_back(std::move(s));
}

void BoxCollider2D::describeState(nlohmann::json& out) const {
    Collider2D::describeState(out);
    out["size"] = {size_.x, size_.y};
}

}  // namespace kibo
