#pragma once
// The engine's 2D world (Box2D): keeps bodies and shapes in step with the scene objects, runs the
// fixed steps, finds the contacts that began and ended in each step and delivers them to the
// components of both objects.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

class b2World;

namespace kibo {

class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The system of the running engine; none outside an engine.
    static PhysicsSystem* current();

    void physicsStep(Engine& engine, float step) override;
    void deliverContacts(Engine& engine) override;

    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    void addBody(Rigidbody2D& body);
    void removeBody(Rigidbody2D& body);

    // Brings bodies and shapes up to date with the transforms and settings of their objects.
    void sync();

    std::vector<Collider2D*> overlapPointAll(Vec2 point);
    std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance);
    bool touching(const Collider2D& a, const Collider2D& b) const;
    std::size_t colliderCount() const { return colliders_.size(); }

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    // Gives a dynamic body the mass its component asks for, spread over its shapes.
    void updateMass(Rigidbody2D& body);

private:
    struct PairKey {
        std::uint64_t first = 0, second = 0;
        auto operator<=>(const PairKey&) const = default;
    };
    struct Pair {
        std::shared_ptr<Collider2D> a, b;
        // Kept so that an exit can still be delivered about an object destroyed since.
        std::shared_ptr<Object> objectA, objectB;
        bool trigger = false;
        Vec2 relativeVelocity;
        std::vector<Vec2> points;
    };
    enum class Phase { Enter, Stay, Exit };
    struct ContactEvent {
        Pair pair;
        Phase phase;
    };

    void rebuild(Collider2D& collider, Rigidbody2D* rigidbody, const Collider2D::Pose& pose);
    void clearShapes(Collider2D& collider);
    void writeBackBodies();
    void syncBodyFromTransform(Rigidbody2D& body);
    Rigidbody2D* bodyFor(const Collider2D& collider) const;
    std::map<PairKey, Pair> findContacts();
    void addKinematicTriggers(std::map<PairKey, Pair>& out);
    static void hold(Pair& pair, Collider2D& a, Collider2D& b);
    void deliver(const ContactEvent& event, bool sideA);

    std::unique_ptr<b2World> world_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::uint64_t nextSequence_ = 1;
    std::map<PairKey, Pair> contacts_;
    std::vector<ContactEvent> pending_;
};

}  // namespace kibo
