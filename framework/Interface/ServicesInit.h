#pragma once
// Starts the engine's service layer and reports, once, whether it came up.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Interface {

class ServicesInit : public kibo::Component {
    KIBO_COMPONENT(ServicesInit)
public:
    kibo::Event<bool> ServicesInitComplete;
    bool dispatched = false;

protected:
    void onStart() override;
    void update() override;
};

}  // namespace KiboUtils::Interface
