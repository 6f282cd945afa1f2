/*
 * Wires two scene buttons to one handler, which stores the chosen difficulty in a static and then
 * advances the current chapter's play list. The buttons are connected when the component starts,
 * and the clicked flag, set by the first accepted click, turns later ones away.
 */
#include "framework/Interface/Scorekeeping/DificultySelector.h"

#include "engine/platform/Console.h"
#include "framework/Events/MouseEventSystem.h"
#include "framework/Events/SceneObjectExtension.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Interface/Scorekeeping/DificultyLevel.h"

namespace KiboUtils::Interface::Scorekeeping {

KIBO_REGISTER_COMPONENT(DificultySelector, "DificultySelector")

void DificultySelector::describe(kibo::TypeBuilder<DificultySelector>& t) {
    t.field("medieButton", &DificultySelector::medieButton).field("mareButton", &DificultySelector::mareButton);
}

void DificultySelector::onStart() {
    kibo::Ref<DificultySelector> self(this);
    // A missing button is reported and skipped, so the other one still gets its listener.
    for (const auto* button : {&medieButton, &mareButton}) {
        if (!*button) {
            kibo::Console::error("DificultySelector on \"" + sceneObject().path() + "\" misses a button.");
            continue;
        }
        ::KiboUtils::Events::SceneObjectExtension::GetOrAddComponent<::KiboUtils::Events::MouseEventSystem>(**button)->subscribe(
            [self](kibo::SceneObject* target, ::KiboUtils::Events::MouseEventType type) {
                if (DificultySelector* selector = self.get()) selector->dificultySelect(target, type);
            });
    }
}

void DificultySelector::dificultySelect(kibo::SceneObject* target, ::KiboUtils::Events::MouseEventType type) {
    // A click is also ignored while the navigator already has a scene to load, so the choice
    // cannot change during a transition.
    if (type != ::KiboUtils::Events::MouseEventType::CLICK || !Navigation::Navigator::getInstance().sceneToLoad().empty() || clicked) return;
    clicked = true;
    // Any target but the medium button counts as hard. The value is stored before the play list
    // moves on, so what the list starts next can already read it.
    DificultyLevel::SelectedDifficulty = target == medieButton.get() ? 0 : 1;
    if (InterfacePlayList::ActionList* list = InterfacePlayList::ActionList::currentChapter())
        list->ProccessAction(true);
    else
        kibo::Console::warning("No chapter play list is chosen; the difficulty choice leads nowhere.");
}

}  // namespace KiboUtils::Interface::Scorekeeping
