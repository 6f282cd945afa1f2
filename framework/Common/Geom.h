#pragma once
// Small geometry helpers of the games.

#include "engine/core/Math.h"

namespace kibo {
class SceneObject;
class Rigidbody2D;
}  // namespace kibo

namespace KiboUtils::Common {

class Geom {
public:
    // Pushes the object's 2D body from `launchPoint` towards `target` with a force of `velocity`;
    // an object without a 2D body is refused with an argument error.
    static void launchObj(kibo::SceneObject& obj, kibo::Vec3 launchPoint, kibo::Vec3 target, float velocity);
    static void launchObj(kibo::Rigidbody2D& body, kibo::Vec3 launchPoint, kibo::Vec3 target, float velocity);
    // The angle brought into [0, 360).
    static float normalRotation(float rot);
    static kibo::Vec3 getMidPont(kibo::Vec3 p1, kibo::Vec3 p2);
};

}  // namespace KiboUtils::Common
