#pragma once
// Leaves a game for the chapter interface on a tap, leaving the play list where it is.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Interface {

class FrenchGameCloseButton : public kibo::Component {
    KIBO_COMPONENT(FrenchGameCloseButton)
public:
    bool canClick = true;

protected:
    void onStart() override;
};

}  // namespace KiboUtils::Interface
