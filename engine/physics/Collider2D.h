#pragma once
// Base of the 2D colliders. A collider follows its object's transform (position, rotation, scale). It
// belongs to the nearest enabled Rigidbody2D on its object or above it; without one it is static and
// still found by queries. Disabling it (or its object) takes it out of the world.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

class b2Body;
class b2Fixture;

namespace kibo {

class Rigidbody2D;
class PhysicsSystem;

// One convex piece or circle of a collider, in the collider's local space (offset included).
struct ShapeOutline {
    enum class Kind { Polygon, Circle };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // polygon, any winding, may be concave
    Vec2 center;               // circle
    float radius = 0;          // circle
};

// A contact between two solid colliders, seen from one side: `otherCollider` is the receiver's own.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    Vec2 relativeVelocity;
    std::vector<Vec2> contacts;  // world points, on enter only

    SceneObject& sceneObject() const;
};

class Collider2D : public Component {
    KIBO_COMPONENT(Collider2D)
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // The body it moves with, or none for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // The world rectangle around its shapes; empty (zero size at the position) when it has none.
    Rect bounds() const;
    bool overlapPoint(Vec2 world) const;
    // In contact (solid or trigger) with `other` after the last physics step.
    bool isTouching(const Collider2D& other) const;

    void describeState(nlohmann::json& out) const override;

    virtual void outline(std::vector<ShapeOutline>& out) const = 0;

protected:
    Collider2D();
    void onEnable() override;
    void onDisable() override;
    // Subclasses call this when their shape parameters change.
    void shapeChanged() { ++shapeVersion_; }

private:
    friend class PhysicsSystem;

    struct Pose {
        Vec3 relativePosition;
        float relativeRotation = 0;
        Vec3 scale;
        std::uint32_t shapeVersion = 0;
        b2Body* body = nullptr;
        bool operator==(const Pose&) const = default;
    };

    bool isTrigger_ = false;
    Vec2 offset_;
    std::uint32_t shapeVersion_ = 1;

    // Kept by the physics system while the collider is in the world.
    std::uint64_t sequence_ = 0;
    std::vector<b2Fixture*> fixtures_;
    b2Body* ownBody_ = nullptr;
    b2Body* body_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    Pose pose_;
    bool inWorld_ = false;
};

}  // namespace kibo
