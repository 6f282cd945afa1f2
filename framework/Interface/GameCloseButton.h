#pragma once
// Leaves a game for the chapter interface, once per scene, on a tap or the back key.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Interface {

class GameCloseButton : public kibo::Component {
    KIBO_COMPONENT(GameCloseButton)
public:
    // Moves the play list back to the action before the game and opens the chapter interface.
    virtual void doExit();

    bool canExit = true;

protected:
    void onStart() override;
    void update() override;
};

}  // namespace KiboUtils::Interface
