#pragma once
// Scene queries and world settings. Queries see the transforms as they are now, also between steps.
// The colliders they return live until their object is destroyed.

#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace kibo {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;

    Rigidbody2D* rigidbody() const;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static Vec2 gravity();
    static void setGravity(Vec2 gravity);

    // Every collider containing the point, in the order they entered the world.
    static std::vector<Collider2D*> overlapPointAll(Vec2 point);
    // Every collider along the ray, nearest first: those containing the origin come first with distance
    // 0 (in the order they entered the world). A zero direction gives those containing the origin.
    static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction,
                                                float distance = std::numeric_limits<float>::infinity());
    static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity());
};

}  // namespace kibo
