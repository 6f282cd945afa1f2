#pragma once
// A two-button difficulty choice (medium or hard) that moves the chapter play list on.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Events/MouseEventType.h"

namespace KiboUtils::Interface::Scorekeeping {

class DificultySelector : public kibo::Component {
    KIBO_COMPONENT(DificultySelector)
public:
    kibo::Ref<kibo::SceneObject> medieButton;
    kibo::Ref<kibo::SceneObject> mareButton;
    bool clicked = false;

    void dificultySelect(kibo::SceneObject* target, ::KiboUtils::Events::MouseEventType type);

protected:
    void onStart() override;
};

}  // namespace KiboUtils::Interface::Scorekeeping
