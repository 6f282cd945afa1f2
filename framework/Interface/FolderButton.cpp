/*
 * Hides its own object on start, while openFolder stays callable and passes the configured name to
 * DesktopExplorer, returning whether the folder could be opened.
 */
#include "framework/Interface/FolderButton.h"

#include "engine/core/SceneObject.h"
#include "framework/Interface/DesktopExplorer.h"

namespace KiboUtils::Interface {

KIBO_REGISTER_COMPONENT(FolderButton, "FolderButton")

void FolderButton::describe(kibo::TypeBuilder<FolderButton>& t) { t.field("folderName", &FolderButton::folderName); }

bool FolderButton::openFolder() const { return DesktopExplorer::openSiblingOfDataFolder(folderName); }

void FolderButton::onStart() { sceneObject().setActive(false); }

}  // namespace KiboUtils::Interface
