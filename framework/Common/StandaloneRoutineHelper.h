#pragma once
// Runs a routine on a scene object of its own, one step per frame, and disposes of the object after.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

namespace kibo {
class SceneObject;
}

namespace KiboUtils::Common {

class StandaloneRoutineHelper : public kibo::Component {
    KIBO_COMPONENT(StandaloneRoutineHelper)
public:
    enum class DestroyMode { NONE = 0, DELAYED = 1, IMMIDIATE = 2 };

    static kibo::RoutineHandle StartRoutine(kibo::Routine routine, const std::string& name, DestroyMode destroyMode,
                                            bool persistTroughSceneLoad);
    static kibo::RoutineHandle StartRoutine(kibo::Routine routine, kibo::SceneObject& target, DestroyMode destroyMode,
                                            bool persistTroughSceneLoad);

    kibo::Routine HelperRoutine(kibo::Routine routine, DestroyMode destroyMode);

private:
    void dispose(DestroyMode destroyMode);
};

}  // namespace KiboUtils::Common
