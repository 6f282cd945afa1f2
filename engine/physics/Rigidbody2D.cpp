/*
 * Wraps one Box2D body, body_, which is null while none is attached. Speeds set during that time
 * wait in the pending fields until applySettings moves them, with the stored settings, onto the
 * body. Once body_ exists, the getters for speed, position and rotation read from it, and speed
 * changes go straight to it. Position and rotation are set the other way round: through the
 * transform, followed by a PhysicsSystem sync. Angles are degrees here and radians in Box2D, so
 * they are converted at each crossing.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Console.h"

namespace kibo {
namespace {

// A value that is not a number would spread through the whole simulation.
bool usable(const Rigidbody2D& body, float x, float y, const char* what) {
    // Infinities are refused as well. Callers with a single number pass 0 as y, so x alone
    // decides.
    if (std::isfinite(x) && std::isfinite(y)) return true;
    Console::error("Rigidbody2D on " + body.name() + ": ignored a " + what + " that is not a number");
    return false;
}

}  // namespace

KIBO_REGISTER_COMPONENT(Rigidbody2D, "Rigidbody2D")

void Rigidbody2D::describe(TypeBuilder<Rigidbody2D>& t) {
    t.field("bodyType", &Rigidbody2D::bodyType_)
        .field("mass", &Rigidbody2D::mass_)
        .field("gravityScale", &Rigidbody2D::gravityScale_)
        .field("drag", &Rigidbody2D::drag_)
        .field("angularDrag", &Rigidbody2D::angularDrag_)
        .field("freezeRotation", &Rigidbody2D::freezeRotation_);
}

Rigidbody2D::~Rigidbody2D() {
    // current() is null outside an engine, so a body can be destroyed after the physics system has
    // gone.
    if (body_)
        if (PhysicsSystem* system = PhysicsSystem::current()) system->removeBody(*this);
}

void Rigidbody2D::onEnable() {
    if (PhysicsSystem* system = PhysicsSystem::current()) system->addBody(*this);
}

void Rigidbody2D::onDisable() {
    if (PhysicsSystem* system = PhysicsSystem::current()) system->removeBody(*this);
}

// Does nothing without a body, which leaves the pending speeds in place for a later call.
void Rigidbody2D::applySettings() {
    if (!body_) return;
    b2BodyType type = bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                      : bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                : b2_staticBody;
    if (body_->GetType() != type) body_->SetType(type);
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetFixedRotation(freezeRotation_);
    // A static body cannot move, so speeds pending for it are dropped by the reset below.
    if (type != b2_staticBody) {
        body_->SetLinearVelocity({pendingVelocity_.x, pendingVelocity_.y});
        body_->SetAngularVelocity(pendingAngularVelocity_ * kDegToRad);
    }
    // Cleared once used, or the next call would give the body an old speed again.
    pendingVelocity_ = {};
    pendingAngularVelocity_ = 0;
    // Comes last because Box2D recomputes the mass from the shapes when the type or the fixed
    // rotation changes, which would overwrite the component's mass.
    if (PhysicsSystem* system = PhysicsSystem::current()) system->updateMass(*this);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    if (body_) {
        // Saved before the switch because applySettings overwrites the body's speeds with the
        // pending ones, normally zero. A dynamic body moving at (3, 0) thus still moves at (3, 0)
        // once kinematic; one made static loses its speed and starts from rest if made dynamic
        // again.
        pendingVelocity_ = velocity();
        pendingAngularVelocity_ = angularVelocity();
    }
    bodyType_ = type;
    applySettings();
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (!usable(*this, velocity.x, velocity.y, "velocity")) return;
    if (!body_) {
        pendingVelocity_ = velocity;
        return;
    }
    body_->SetLinearVelocity({velocity.x, velocity.y});
    // A zero velocity does not wake a sleeping body, so code that stops it every frame lets it
    // rest.
    if (velocity.x != 0 || velocity.y != 0) body_->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : pendingAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!usable(*this, degreesPerSecond, 0, "turning speed")) return;
    if (!body_) {
        pendingAngularVelocity_ = degreesPerSecond;
        return;
    }
    body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
    body_->SetAwake(true);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    // Without a body the force is dropped, not kept for later as a velocity is. An impulse of 4 on
    // a mass of 2 changes the speed by 2 at once; a force of 4 accelerates it by 2 per second over
    // the step. Both wake the body.
    if (!body_ || !usable(*this, force.x, force.y, "force")) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!body_ || !usable(*this, torque, 0, "torque")) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::setPosition(Vec2 position) {
    Vec3 p = transform().position();
    // The depth is kept, as the simulation knows only x and y. The sync that follows matters
    // because position() reads the body, which would otherwise still report the old place.
    transform().setPosition({position.x, position.y, p.z});
    if (PhysicsSystem* system = PhysicsSystem::current()) system->sync();
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }

void Rigidbody2D::setRotation(float degrees) {
    transform().setRotation(degrees);
    if (PhysicsSystem* system = PhysicsSystem::current()) system->sync();
}

void Rigidbody2D::limitRotation(float minDegrees, float maxDegrees) {
    // Wraps the angle into [-180, 180): 270 gives 450, then 90, then -90. fmod keeps the sign of
    // its input, so -200 gives -20, is raised to 340 and ends as 160.
    float angle = std::fmod(rotation() + 180.0f, 360.0f);
    if (angle < 0) angle += 360;
    angle -= 180;
    // The limits are accepted in either order, since std::clamp is undefined when the lower bound
    // exceeds the upper. With limits -45 and 45, the -90 above becomes -45.
    float clamped = std::clamp(angle, std::min(minDegrees, maxDegrees), std::max(minDegrees, maxDegrees));
    // Within the limits the body keeps its rotation and its turning speed untouched.
    if (clamped == angle) return;
    setRotation(clamped);
    setAngularVelocity(0);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) body_->SetFixedRotation(freeze);
}

void Rigidbody2D::setMass(float mass) {
    if (!usable(*this, mass, 0, "mass")) return;
    // Zero and negative masses become 0.0001, so the stored mass stays positive.
    mass_ = std::max(mass, 0.0001f);
    if (PhysicsSystem* system = PhysicsSystem::current()) system->updateMass(*this);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::setDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::setAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::describeState(nlohmann::json& out) const {
    Vec2 v = velocity();
    out["bodyType"] = static_cast<int>(bodyType_);
    out["velocity"] = {v.x, v.y};
    out["mass"] = mass_;
}

}  // namespace kibo
