/*
 * Moves its object after a target, one step per call of follow(). The three engine callbacks all
 * lead there, and updateToUse lets just one of them through, so the camera moves once per chosen
 * tick with the matching time step. InitCamera() runs at start and stores what follow() later
 * relies on: the camera's own position, its offset to the target and the target's last position.
 * Smoothing also carries a velocity and a look-ahead from one step to the next.
 */
#include "framework/Visual/FollowerCam.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace kibo {
// A specialization has to be declared before anything instantiates the template for this enum, so
// it stands above describe(), which registers updateToUse.
template <>
struct EnumNames<KiboUtils::Visual::UpdateType> {
    static constexpr std::pair<KiboUtils::Visual::UpdateType, const char*> names[] = {
        {KiboUtils::Visual::UpdateType::EveryFrame, "EveryFrame"},
        {KiboUtils::Visual::UpdateType::EveryPhysicsStep, "EveryPhysicsStep"},
        {KiboUtils::Visual::UpdateType::AfterFrame, "AfterFrame"}};
};
}  // namespace kibo

namespace KiboUtils::Visual {

KIBO_REGISTER_COMPONENT(FollowerCam, "FollowerCam")

void FollowerCam::describe(kibo::TypeBuilder<FollowerCam>& t) {
    t.field("target", &FollowerCam::target)
        .field("followOnY", &FollowerCam::followOnY)
        .field("followOnX", &FollowerCam::followOnX)
        .field("constrainedOnX", &FollowerCam::constrainedOnX)
        .field("constrainedOnY", &FollowerCam::constrainedOnY)
        .field("useSmoothFollow", &FollowerCam::useSmoothFollow)
        .field("useOffsetForSmooth", &FollowerCam::useOffsetForSmooth)
        .field("smoothing", &FollowerCam::smoothing)
        .field("updateToUse", &FollowerCam::updateToUse)
        .field("minY", &FollowerCam::minY)
        .field("maxY", &FollowerCam::maxY)
        .field("minX", &FollowerCam::minX)
        .field("maxX", &FollowerCam::maxX);
}

// Solves a critically damped spring for one step. The velocity is read and written back, so the
// caller must keep one variable per axis between calls.
float FollowerCam::smoothDamp(float current, float goal, float& velocity, float smoothTime, float deltaTime) {
    // A zero step would divide by nothing here but has nothing to move either, so position and
    // velocity stay as they are.
    if (deltaTime <= 0) return current;
    // The lower bound keeps the division below finite when smoothing is 0 or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - goal;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Never past the goal.
    if ((goal - current > 0) == (result > goal)) {
        result = goal;
        // Left-over speed would carry the next step beyond the goal.
        velocity = 0;
    }
    return result;
}

// Without a target only the camera's position is recorded, and the offset keeps its earlier value.
// Call it again after changing the target if the distance to the new one is to be kept.
void FollowerCam::InitCamera() {
    originalPosition = transform().position();
    if (kibo::SceneObject* t = target.get()) {
        offset = originalPosition - t->transform().position();
        targetLastPostion = t->transform().position();
    }
}

void FollowerCam::onStart() { InitCamera(); }

void FollowerCam::update() {
    if (updateToUse == UpdateType::EveryFrame) follow(kibo::Time::deltaTime());
}

void FollowerCam::fixedUpdate() {
    if (updateToUse == UpdateType::EveryPhysicsStep) follow(kibo::Time::fixedDeltaTime());
}

void FollowerCam::lateUpdate() {
    if (updateToUse == UpdateType::AfterFrame) follow(kibo::Time::deltaTime());
}

void FollowerCam::follow(float deltaTime) {
    kibo::SceneObject* t = target.get();
    if ((!followOnX && !followOnY) || !t) return;
    kibo::Vec3 targetPosition = t->transform().position();
    float x, y;
    if (useSmoothFollow) {
        kibo::Vec3 base = useOffsetForSmooth ? targetPosition + offset : targetPosition;
        float moved = targetPosition.x - targetLastPostion.x;
        // The threshold is a distance per step, not a speed. Beyond 0.1 units the look-ahead jumps
        // to 2 units on the side the target moves to.
        if (std::abs(moved) > 0.1f) {
            lookAheadPosition = {moved > 0 ? 2.0f : -2.0f, 0, 0};
        } else {
            float step = 0.7f * deltaTime;
            float lx = lookAheadPosition.x, ly = lookAheadPosition.y;
            float length = std::sqrt(lx * lx + ly * ly);
            // Shrinks the look-ahead towards zero at 0.7 units per second, so a full 2 units fade
            // in about 2.9 seconds. The length test comes first and also prevents dividing by a
            // zero length.
            lookAheadPosition = length <= step ? kibo::Vec3{} : lookAheadPosition * ((length - step) / length);
        }
        kibo::Vec3 here = transform().position();
        x = smoothDamp(here.x, base.x + lookAheadPosition.x, currentVelocity.x, smoothing, deltaTime);
        y = smoothDamp(here.y, base.y + lookAheadPosition.y, currentVelocity.y, smoothing, deltaTime);
    } else {
        x = targetPosition.x + offset.x;
        y = targetPosition.y + offset.y;
    }
    // An axis that is not followed returns to its recorded start and ignores the bounds. Sorting
    // the two limits keeps std::clamp valid when they are entered in reverse, as with minX = 5 and
    // maxX = -5.
    if (!followOnX) x = originalPosition.x;
    else if (constrainedOnX) x = std::clamp(x, std::min(minX, maxX), std::max(minX, maxX));
    if (!followOnY) y = originalPosition.y;
    else if (constrainedOnY) y = std::clamp(y, std::min(minY, maxY), std::max(minY, maxY));
    transform().setPosition({x, y, originalPosition.z});
    // Stored last, since the look-ahead above needs the position of the previous step.
    targetLastPostion = targetPosition;
}

}  // namespace KiboUtils::Visual
