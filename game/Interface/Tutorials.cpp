/*
 * Shows the picture and plays the instruction found at the current chapter's index, then turns a
 * mouse press into a scene load. update builds the scene name from the same index, and canClick,
 * once cleared, keeps later presses from asking for a second load.
 */
#include "game/Interface/Tutorials.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Console.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Sound/SoundClip.h"
#include "framework/Sound/SoundManager.h"

using KiboUtils::Interface::InterfacePlayList::ActionList;
using KiboUtils::Interface::Navigation::Navigator;
using KiboUtils::Sound::SoundManager;

KIBO_REGISTER_COMPONENT(Tutorials, "Tutorials")

void Tutorials::describe(kibo::TypeBuilder<Tutorials>& t) {
    t.field("cerinte", &Tutorials::cerinte).field("images", &Tutorials::images).field("canClick", &Tutorials::canClick);
}

void Tutorials::onStart() {
    auto manager = SoundManager::getInstance();
    cerinteClips.clear();
    // An empty entry keeps its place, so clips stay aligned with chapters.
    for (const auto& clip : cerinte) cerinteClips.push_back(clip ? manager->addSound(clip, SoundManager::VOICE) : nullptr);
    // Done before the index is checked, so that no picture shows when no chapter is chosen.
    for (const auto& image : images)
        if (image) image->setActive(false);
    const int index = ActionList::currentChapterIndex;
    if (index < 0) {
        kibo::Console::warning("No chapter is chosen; the tutorial shows no picture.");
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    if (at < images.size() && images[at]) images[at]->setActive(true);
    if (at < cerinteClips.size() && cerinteClips[at]) cerinteClips[at]->Play();
}

void Tutorials::update() {
    const bool pressed = kibo::Input::getMouseButtonDown(0) || kibo::Input::getMouseButtonDown(1) || kibo::Input::getMouseButtonDown(2);
    if (!pressed || !canClick) return;
    Navigator& navigator = Navigator::getInstance();
    // A press during another load is dropped with canClick still set, so a later press can work.
    if (navigator.isLoading()) return;
    canClick = false;
    // The index counts from 0 and the scene names from 1: index 2 loads cap3game1.
    navigator.LoadLevel("cap" + std::to_string(ActionList::currentChapterIndex + 1) + "game1");
}
