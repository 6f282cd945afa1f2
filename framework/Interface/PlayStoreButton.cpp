/*
 * Connects a tap on its own scene object to the platform's URL opener; the listener is attached in
 * onStart and the address comes from InterfaceAddresses, so nothing is configured per button.
 */
#include "framework/Interface/PlayStoreButton.h"

#include "engine/platform/Platform.h"
#include "framework/Interface/InterfaceAddresses.h"
#include "framework/Interface/InterfaceButton.h"

namespace KiboUtils::Interface {

KIBO_REGISTER_COMPONENT(PlayStoreButton, "PlayStoreButton")

void PlayStoreButton::describe(kibo::TypeBuilder<PlayStoreButton>&) {}

void PlayStoreButton::onStart() {
    listenForTaps(sceneObject(), [] { kibo::Platform::get().openURL(InterfaceAddresses::PLAY_STORE_DEVELOPER_PAGE); });
}

}  // namespace KiboUtils::Interface
