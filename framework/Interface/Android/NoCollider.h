#pragma once
// Switches off every 2D collider of its object when created, so that the object takes no touches
// and no contacts.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Interface::Android {

class NoCollider : public kibo::Component {
    KIBO_COMPONENT(NoCollider)

protected:
    void onCreate() override;
};

}  // namespace KiboUtils::Interface::Android
