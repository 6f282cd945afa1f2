#pragma once
// A folder button that stays hidden: its object is deactivated as soon as it is shown.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Interface {

class FolderButton : public kibo::Component {
    KIBO_COMPONENT(FolderButton)
public:
    // Opens `folderName` beside the data folder in the desktop's file manager.
    bool openFolder() const;

    std::string folderName = "Resurse";

protected:
    void onStart() override;
};

}  // namespace KiboUtils::Interface
