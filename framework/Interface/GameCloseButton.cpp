/*
 * Takes both the tap and the Escape key to doExit, which winds the chapter's play list back and
 * then raises the navigation to the chapter interface. An exit refused because a scene is loading
 * leaves canExit set, so a later attempt still works.
 */
#include "framework/Interface/GameCloseButton.h"

#include "engine/input/Input.h"
#include "framework/Interface/InterfaceButton.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"
#include "framework/Interface/NavigationRequest.h"
#include "framework/Interface/Navigation/Navigator.h"

namespace KiboUtils::Interface {

using InterfacePlayList::ActionList;
using InterfacePlayList::ActionType;

KIBO_REGISTER_COMPONENT(GameCloseButton, "GameCloseButton")

void GameCloseButton::describe(kibo::TypeBuilder<GameCloseButton>& t) { t.field("canExit", &GameCloseButton::canExit); }

void GameCloseButton::onStart() {
    listenForTaps(sceneObject(), [this] { doExit(); });
}

void GameCloseButton::update() {
    if (kibo::Input::getKeyDown(kibo::KeyCode::Escape)) doExit();
}

void GameCloseButton::doExit() {
    if (!canExit || Navigation::Navigator::getInstance().isLoading()) return;
    canExit = false;
    if (ActionList* list = ActionList::currentChapter()) {
        // Steps off the game, then back over NONE entries. With MOVIE, NONE, GAME and index 2, the
        // index goes to 1, then to 0.
        --list->currentIndex;
        while (list->currentIndex > 0) {
            InterfacePlayList::InterfaceAction* action = list->getActionAt(list->currentIndex);
            if (!action || action->type != ActionType::NONE) break;
            --list->currentIndex;
        }
        // Leaving from index 0 gives -1, which skips the loop and is lifted back to 0 here.
        if (list->currentIndex < 0) list->currentIndex = 0;
    }
    raiseNavigationStart(Events::NavigationTargetType::CAPITOL);
}

}  // namespace KiboUtils::Interface
