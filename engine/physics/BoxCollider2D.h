/*
 * Gives an object a box, one unit wide and high by default, that `outline()` describes as a
 * polygon.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace kibo {

class BoxCollider2D : public Collider2D {
    KIBO_COMPONENT(BoxCollider2D)
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    void outline(std::vector<ShapeOutline>& out) const override;
    void describeState(nlohmann::json& out) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace kibo
