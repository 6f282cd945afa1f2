#pragma once

#include "engine/physics/Collider2D.h"

namespace kibo {

// Scaled by the larger of its object's x and y scale.
class CircleCollider2D : public Collider2D {
    KIBO_COMPONENT(CircleCollider2D)
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    void outline(std::vector<ShapeOutline>& out) const override;
    void describeState(nlohmann::json& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace kibo
