#pragma once
// On a rich text: a click on a link whose identifier starts with LinkID opens URL in the browser.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace KiboUtils::Interface::UI {

class TextLinkHandler : public kibo::Component, public kibo::PointerHandler {
    KIBO_COMPONENT(TextLinkHandler)
public:
    std::string LinkID = "SUPPORT_LINK_ID";
    // The publisher's support page on the publisher's site (the host is a setting of the scene).
    std::string URL = "https://www.kibo.ro/index.php?page=support#1";

    void onPointerClick(const kibo::PointerEventData& e) override;

protected:
    void onCreate() override;

private:
    kibo::Ref<kibo::Text> text_;
};

}  // namespace KiboUtils::Interface::UI
