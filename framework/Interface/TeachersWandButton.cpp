/*
 * Opens a folder beside the data folder on a tap. The opener is static, so it can be called
 * without a button, and its result is ignored by the tap handler.
 */
#include "framework/Interface/TeachersWandButton.h"

#include "engine/platform/Platform.h"
#include "framework/Interface/DesktopExplorer.h"
#include "framework/Interface/InterfaceAddresses.h"
#include "framework/Interface/InterfaceButton.h"

namespace KiboUtils::Interface {

KIBO_REGISTER_COMPONENT(TeachersWandButton, "TeachersWandButton")

void TeachersWandButton::describe(kibo::TypeBuilder<TeachersWandButton>&) {}

bool TeachersWandButton::openTeachersFolder() {
    // Mobile platforms get false before the desktop explorer is asked.
    if (kibo::Platform::get().isMobile()) return false;
    return DesktopExplorer::openSiblingOfDataFolder(InterfaceAddresses::TEACHERS_FOLDER);
}

void TeachersWandButton::onStart() {
    listenForTaps(sceneObject(), [] { openTeachersFolder(); });
}

}  // namespace KiboUtils::Interface
