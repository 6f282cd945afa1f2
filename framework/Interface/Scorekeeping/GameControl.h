#pragma once
// The continue and restart buttons of an outro screen.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Events/MouseEventType.h"

namespace KiboUtils::Interface::Scorekeeping {

class GameControl : public kibo::Component {
    KIBO_COMPONENT(GameControl)
public:
    kibo::Ref<kibo::SceneObject> continueButton;
    kibo::Ref<kibo::SceneObject> restartButton;
    // The game the restart button opens again: "cap" + chapter + "game" + game.
    static inline int lastOutroCapIndex = 0;
    static inline int lastOutroGameIndex = 0;

    void continueClicked(kibo::SceneObject* target, ::KiboUtils::Events::MouseEventType type);
    void restartClicked(kibo::SceneObject* target, ::KiboUtils::Events::MouseEventType type);

protected:
    void onCreate() override;

private:
    static void goTo(const std::string& scene);
};

}  // namespace KiboUtils::Interface::Scorekeeping
