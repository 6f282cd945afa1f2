/*
 * Listens for taps from the component's start; url is read when a tap arrives, so a value set
 * later is the one opened.
 */
#include "framework/Interface/SiteButton.h"

#include "engine/platform/Platform.h"
#include "framework/Interface/InterfaceButton.h"

namespace KiboUtils::Interface {

KIBO_REGISTER_COMPONENT(SiteButton, "SiteButton")

void SiteButton::describe(kibo::TypeBuilder<SiteButton>& t) { t.field("url", &SiteButton::url); }

void SiteButton::onStart() {
    listenForTaps(sceneObject(), [this] { kibo::Platform::get().openURL(url); });
}

}  // namespace KiboUtils::Interface
