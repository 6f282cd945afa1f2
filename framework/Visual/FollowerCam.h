#pragma once
// A camera that follows a target on x and/or y, directly or with critically damped smoothing and a
// look-ahead in the direction the target runs, optionally kept inside bounds.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Visual {

enum class UpdateType { EveryFrame = 0, EveryPhysicsStep = 1, AfterFrame = 2 };

class FollowerCam : public kibo::Component {
    KIBO_COMPONENT(FollowerCam)
public:
    kibo::Ref<kibo::SceneObject> target;
    bool followOnY = false;
    bool followOnX = true;
    bool constrainedOnX = false;
    bool constrainedOnY = false;
    bool useSmoothFollow = false;
    bool useOffsetForSmooth = false;
    float smoothing = 0.8f;
    UpdateType updateToUse = UpdateType::EveryFrame;
    float minY = 0, maxY = 0, minX = 0, maxX = 0;
    kibo::Vec3 offset;

    kibo::Vec3 originalPosition;
    kibo::Vec3 targetLastPostion;
    kibo::Vec3 lookAheadPosition;
    kibo::Vec3 currentVelocity;

    // Records the start position and the offset to the target.
    void InitCamera();
    // One move with a step of `deltaTime` seconds.
    void follow(float deltaTime);

    // Critically damped approach of `target` (smoothing time in seconds, no speed limit).
    static float smoothDamp(float current, float goal, float& velocity, float smoothTime, float deltaTime);

protected:
    void onStart() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;
};

}  // namespace KiboUtils::Visual
