/*
 * Stores a circle's radius and hands it to physics unscaled, as a single circle outline around the
 * offset.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace kibo {

KIBO_REGISTER_COMPONENT(CircleCollider2D, "CircleCollider2D")

void CircleCollider2D::describe(TypeBuilder<CircleCollider2D>& t) {
    t.base<Collider2D>().field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::setRadius(float radius) {
    // A radius of -2 is kept as 2; the version bump below makes the next sync rebuild the fixture.
    radius_ = std::abs(radius);
    shapeChanged();
}

void CircleCollider2D::outline(std::vector<ShapeOutline>& out) const {
    ShapeOutline s;
    s.kind = ShapeOutline::Kind::Circle;
    s.center = offset();
    s.radius = radius_;
    out.push_back(std::move(s));
}

void CircleCollider2D::describeState(nlohmann::json& out) const {
    Collider2D::describeState(out);
    out["radius"] = radius_;
}

}  // namespace kibo
