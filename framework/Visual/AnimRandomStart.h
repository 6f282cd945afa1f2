#pragma once
// Holds an animation controller back for a whole number of seconds drawn at random, so that copies
// of one animation do not move in step.

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Visual {

class AnimRandomStart : public kibo::Component {
    KIBO_COMPONENT(AnimRandomStart)
public:
    kibo::Ref<kibo::Animator> AnimationControler;
    int MinStartTime = 0;
    int MaxStartTime = 1;
    int ActualStartTime = 0;

protected:
    void onCreate() override;

private:
    kibo::Routine startLater();
};

}  // namespace KiboUtils::Visual
