/*
 * Loads the "Tutorials" scene on the first click that arrives while no other load is running, and
 * ignores later clicks on the same instance because canClick has dropped.
 */
#include "framework/Interface/GameButton.h"

#include "framework/Interface/Navigation/Navigator.h"

namespace KiboUtils::Interface {

KIBO_REGISTER_COMPONENT(GameButton, "GameButton")

void GameButton::describe(kibo::TypeBuilder<GameButton>& t) { t.field("canClick", &GameButton::canClick); }

void GameButton::onStart() {
    listenForClicks([this] {
        Navigation::Navigator& navigator = Navigation::Navigator::getInstance();
        if (!canClick || navigator.isLoading()) return;
        canClick = false;
        navigator.LoadLevel("Tutorials");
    });
}

}  // namespace KiboUtils::Interface
