#pragma once
// An indicator with two markers: index 0 shown on a lesson, index 1 on a game.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Interface/CapitolInterface/Indicator.h"

namespace KiboUtils::Interface::CapitolInterface {

class InterfaceIndicator : public Indicator {
    KIBO_COMPONENT(InterfaceIndicator)
public:
    void UpdateIndicator(Element* interfaceElement) override;

    std::vector<kibo::Ref<kibo::SceneObject>> indicators;
};

}  // namespace KiboUtils::Interface::CapitolInterface
