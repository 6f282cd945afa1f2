/*
 * Forwards scene queries and gravity to the current engine's `PhysicsSystem`. Without one, queries
 * come back empty, a gravity change is dropped and reading gravity gives the default.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace kibo {

// Looked up when asked, so it names the collider's body now rather than at the time of the hit.
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Vec2 Physics2D::gravity() {
    PhysicsSystem* system = PhysicsSystem::current();
    return system ? system->gravity() : Vec2{0, -9.81f};
}

void Physics2D::setGravity(Vec2 gravity) {
    if (PhysicsSystem* system = PhysicsSystem::current()) system->setGravity(gravity);
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point) {
    PhysicsSystem* system = PhysicsSystem::current();
    return system ? system->overlapPointAll(point) : std::vector<Collider2D*>{};
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance) {
    PhysicsSystem* system = PhysicsSystem::current();
    return system ? system->raycastAll(origin, direction, distance) : std::vector<RaycastHit2D>{};
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance) {
    auto hits = raycastAll(origin, direction, distance);
    // A collider containing the origin sorts first, so it wins with distance 0.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace kibo
