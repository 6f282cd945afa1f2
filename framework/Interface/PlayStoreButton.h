#pragma once
// Opens the publisher's developer page of the app store when tapped.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Interface {

class PlayStoreButton : public kibo::Component {
    KIBO_COMPONENT(PlayStoreButton)
protected:
    void onStart() override;
};

}  // namespace KiboUtils::Interface
