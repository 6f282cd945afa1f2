#pragma once

#include "engine/physics/Collider2D.h"

namespace kibo {

// A simple polygon (convex or not) through its points, in the object's local space.
class PolygonCollider2D : public Collider2D {
    KIBO_COMPONENT(PolygonCollider2D)
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    void outline(std::vector<ShapeOutline>& out) const override;
    void describeState(nlohmann::json& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace kibo
