/*
 * Converts points, angles and scales between an object's local space and the world by walking up
 * its chain of parents. Nothing is cached, so each call reads the ancestors' current values and
 * costs time proportional to depth. Setters turn the world value into a parent-relative one and
 * store only that.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace kibo {
namespace {

Vec3 rotateZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scale, then rotate, then move: with scale 2, rotation 90 and position (5, 0), local (1, 0)
    // becomes (2, 0), (0, 2), then (5, 2).
    Vec3 p = rotateZ(local.scaled(localScale_), localRotation_) + localPosition_;
    if (SceneObject* parent = owner_.parent()) return parent->transform().transformPoint(p);
    return p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 p = world;
    // Ancestors are undone first, from the root down, the reverse of transformPoint.
    if (SceneObject* parent = owner_.parent()) p = parent->transform().inverseTransformPoint(world);
    p = rotateZ(p - localPosition_, -localRotation_);
    // An axis scaled to zero gives 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vec3 Transform::position() const {
    if (SceneObject* parent = owner_.parent()) return parent->transform().transformPoint(localPosition_);
    return localPosition_;
}

void Transform::setPosition(Vec3 world) {
    if (SceneObject* parent = owner_.parent())
        localPosition_ = parent->transform().inverseTransformPoint(world);
    else
        localPosition_ = world;
}

float Transform::rotation() const {
    float r = localRotation_;
    for (SceneObject* p = owner_.parent(); p; p = p->parent()) r += p->transform().localRotation();
    return r;
}

void Transform::setRotation(float worldDegrees) {
    float parentRotation = 0;
    if (SceneObject* parent = owner_.parent()) parentRotation = parent->transform().rotation();
    // Not wrapped to a full turn: world 10 under a parent at 350 stores -340.
    localRotation_ = worldDegrees - parentRotation;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (SceneObject* p = owner_.parent(); p; p = p->parent()) s = s.scaled(p->transform().localScale());
    return s;
}

}  // namespace kibo
