#pragma once
// Opens the publisher's website (or another address) in the browser when tapped.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Interface/InterfaceAddresses.h"

namespace KiboUtils::Interface {

class SiteButton : public kibo::Component {
    KIBO_COMPONENT(SiteButton)
public:
    std::string url = InterfaceAddresses::SITE_URL;

protected:
    void onStart() override;
};

}  // namespace KiboUtils::Interface
