#pragma once
// Desktop systems: opens the teachers' resource folder beside the data folder in the file manager.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Interface {

class TeachersWandButton : public kibo::Component {
    KIBO_COMPONENT(TeachersWandButton)
public:
    static bool openTeachersFolder();

protected:
    void onStart() override;
};

}  // namespace KiboUtils::Interface
