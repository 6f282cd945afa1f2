#pragma once
// A body that the simulation moves (dynamic), that code moves by velocity or transform (kinematic), or
// that stays put (static). Its colliders are those on its object and below it. The transform follows
// the body after each step; moving the transform by hand moves the body.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

class b2Body;

namespace kibo {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::pair<RigidbodyType2D, const char*> names[] = {
        {RigidbodyType2D::Dynamic, "Dynamic"}, {RigidbodyType2D::Kinematic, "Kinematic"}, {RigidbodyType2D::Static, "Static"}};
};

class Rigidbody2D : public Component {
    KIBO_COMPONENT(Rigidbody2D)
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool kinematic) { setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Degrees per second.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    Vec2 position() const;
    void setPosition(Vec2 position);
    // Degrees, counter-clockwise.
    float rotation() const;
    void setRotation(float degrees);
    // Keeps the rotation, read as an angle in [-180, 180), within [minDegrees, maxDegrees]; a clamped
    // body stops turning.
    void limitRotation(float minDegrees, float maxDegrees);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    float mass() const { return mass_; }
    void setMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);

    bool isAwake() const;
    void wakeUp();

    void describeState(nlohmann::json& out) const override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem;
    void applySettings();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    Vec2 pendingVelocity_;
    float pendingAngularVelocity_ = 0;

    b2Body* body_ = nullptr;
    Vec3 writtenPosition_;
    float writtenRotation_ = 0;
};

}  // namespace kibo
