#pragma once
// A button of a debug scene: labelled with its object's name, it opens the scene of that name.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Interface::DebugUtils {

class DebugSceneButton : public kibo::Component {
    KIBO_COMPONENT(DebugSceneButton)
protected:
    void onCreate() override;
};

}  // namespace KiboUtils::Interface::DebugUtils
