/*
 * Holds what the colliders share: joining and leaving the physics world, change tracking and world
 * bounds. Setters only raise the shape version; `PhysicsSystem::sync()` later notices it and
 * rebuilds the fixtures. The current system is looked up on each call, as a collider may exist
 * without one.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace kibo {


void Collider2D::describe(TypeBuilder<Collider2D>& t) {
    t.field("isTrigger", &Collider2D::isTrigger_).field("offset", &Collider2D::offset_);
}

SceneObject& Collision2D::sceneObject() const { return collider->sceneObject(); }

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    // A collider destroyed while still listed would leave its address in the system and in its
    // fixtures' user data.
    if (inWorld_)
        if (PhysicsSystem* system = PhysicsSystem::current()) system->removeCollider(*this);
}

void Collider2D::setIsTrigger(bool trigger) {
    // Setting the same value again must not cost a fixture rebuild.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider2D::onEnable() {
    if (PhysicsSystem* system = PhysicsSystem::current()) system->addCollider(*this);
}

void Collider2D::onDisable() {
    if (PhysicsSystem* system = PhysicsSystem::current()) system->removeCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (inWorld_) {
        // `rigidbody_` dates from the last sync, so a reparented object needs a fresh one before
        // it is read.
        if (PhysicsSystem* system = PhysicsSystem::current()) system->sync();
        return rigidbody_;
    }
    return sceneObject().getComponentInParent<Rigidbody2D>();
}

Rect Collider2D::bounds() const {
    std::vector<ShapeOutline> shapes;
    outline(shapes);
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    auto add = [&](Vec2 p) {
        // The first point sets all four limits, so the world origin does not stretch the
        // rectangle.
        if (!any) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            any = true;
            return;
        }
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    };
    for (const auto& s : shapes) {
        if (s.kind == ShapeOutline::Kind::Circle) {
            Vec2 c = t.transformPoint(s.center).xy();
            // Same rule as for the fixture: radius 0.5 under scale (2, -3) gives 1.5.
            float r = s.radius * std::max(std::abs(scale.x), std::abs(scale.y));
            add({c.x - r, c.y - r});
            add({c.x + r, c.y + r});
        } else {
            for (Vec2 p : s.points) add(t.transformPoint(p).xy());
        }
    }
    if (!any) {
        Vec3 p = t.position();
        return {p.x, p.y, 0, 0};
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Collider2D::overlapPoint(Vec2 world) const {
    PhysicsSystem* system = PhysicsSystem::current();
    if (!system || !inWorld_) return false;
    auto hits = system->overlapPointAll(world);
    return std::find(hits.begin(), hits.end(), this) != hits.end();
}

bool Collider2D::isTouching(const Collider2D& other) const {
    PhysicsSystem* system = PhysicsSystem::current();
    return system && system->touching(*this, other);
}

void Collider2D::describeState(nlohmann::json& out) const {
    Rect b = bounds();
    out["isTrigger"] = isTrigger_;
    out["bounds"] = {b.x, b.y, b.width, b.height};
}

}  // namespace kibo
