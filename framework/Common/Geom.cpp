/*
 * Pushes 2D bodies from one point towards another and offers angle and midpoint helpers.
 */
#include "framework/Common/Geom.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace KiboUtils::Common {

void Geom::launchObj(kibo::SceneObject& obj, kibo::Vec3 launchPoint, kibo::Vec3 target, float velocity) {
    kibo::Rigidbody2D* body = obj.getComponent<kibo::Rigidbody2D>();
    if (!body) throw kibo::ArgumentError("Only an object with a Rigidbody2D can be launched (" + obj.name() + ")");
    launchObj(*body, launchPoint, target, velocity);
}

void Geom::launchObj(kibo::Rigidbody2D& body, kibo::Vec3 launchPoint, kibo::Vec3 target, float velocity) {
    kibo::Vec2 direction = (target - launchPoint).xy();
    float length = direction.length();
    // Points this close give no usable direction, and dividing by their distance could blow up.
    if (length < 0.00001f) {
        body.addForce({0, 0});
        return;
    }
    // Scales the direction to length `velocity`: an offset of (3, 4) with velocity 10 gives the
    // force (6, 8).
    body.addForce(direction * (velocity / length));
}

float Geom::normalRotation(float rot) {
    if (!std::isfinite(rot)) return rot;
    float r = std::fmod(rot, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270.
    if (r < 0) r += 360;
    // A tiny negative angle plus 360 can round to exactly 360, which has to become 0.
    if (r >= 360) r -= 360;
    return r;
}

kibo::Vec3 Geom::getMidPont(kibo::Vec3 p1, kibo::Vec3 p2) { return (p1 + p2) * 0.5f; }

}  // namespace KiboUtils::Common
