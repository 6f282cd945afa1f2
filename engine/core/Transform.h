#pragma once
// Position, scale and z rotation of a scene object, local to its parent, with world-space views.

#include "engine/core/Math.h"

namespace kibo {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& sceneObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    // Degrees, counter-clockwise about z.
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    // The world scale, ignoring rotation skew (enough for sprites and colliders).
    Vec3 lossyScale() const;

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    void translate(Vec3 delta) { setPosition(position() + delta); }

private:
    SceneObject& owner_;
    Vec3 localPosition_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
};

}  // namespace kibo
