/*
 * Runs the chapter screen, from choosing the group of figures to handing the chosen one to the
 * play list. Start finds the group, collects its elements and then selects one, in that order,
 * because the selection searches the lists that collecting fills. Later clicks change
 * _activeElement through ActiveELement, which moves the indicator as well. handlePlay sets the
 * chapter's ActionList to that element and lets the list carry on. The back button, Escape and a
 * missing group lead to the main interface.
 */
#include "framework/Interface/CapitolInterface/CapitolInterface.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/platform/Console.h"
#include "framework/Events/MouseEventSystem.h"
#include "framework/Events/SceneObjectExtension.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"
#include "framework/Interface/Navigation/Navigator.h"

namespace KiboUtils::Interface::CapitolInterface {

using KiboUtils::Events::MouseEventSystem;
using KiboUtils::Events::MouseEventType;
using KiboUtils::Events::SceneObjectExtension;
using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::InterfaceAction;

KIBO_REGISTER_COMPONENT(CapitolInterface, "CapitolInterface")

void CapitolInterface::describe(kibo::TypeBuilder<CapitolInterface>& t) {
    t.field("backButton", &CapitolInterface::backButton)
        .field("indicator", &CapitolInterface::indicator)
        .field("playButton", &CapitolInterface::playButton)
        .field("capitols", &CapitolInterface::capitols)
        .field("skipNoneVisual", &CapitolInterface::skipNoneVisual);
}

// Leaves out empty references, so the result can be shorter than the stored list and its positions
// need not agree with it.
std::vector<Element*> CapitolInterface::currentCapitolElements() const {
    std::vector<Element*> out;
    for (const auto& e : _currentCapitolElements)
        if (e) out.push_back(e.get());
    return out;
}

void CapitolInterface::ActiveELement(Element* element) {
    _activeElement = kibo::Ref<Element>(element);
    jumpIndicator();
}

void CapitolInterface::Start() {
    kibo::SceneObject* group = chapterGroup();
    if (!group) return;
    group->setActive(true);
    collectElements(*group);
    SelectActive();
    if (backButton)
        SceneObjectExtension::GetOrAddComponent<MouseEventSystem>(*backButton)->subscribe(
            [this](kibo::SceneObject* t, MouseEventType type) { handleGoBack(t, type); });
    if (playButton)
        SceneObjectExtension::GetOrAddComponent<MouseEventSystem>(*playButton)->subscribe(
            [this](kibo::SceneObject* t, MouseEventType type) { handlePlay(t, type); });
}

kibo::SceneObject* CapitolInterface::chapterGroup() {
    int index = ActionList::currentChapterIndex;
    // MainInterface stores -1 for "no chapter". With no groups at all the index stays -1 and ends
    // in the error below, reported as chapter 0.
    if (index == -1 && !capitols.empty()) {
        // Opened straight from the content tools, with no chapter chosen.
        kibo::Console::warning("No chapter is chosen; the chapter interface shows the first chapter.");
        index = 0;
    }
    // The index counts from 0 and the message from 1: with 8 groups, index 7 is the last one, and
    // index 8 is reported as chapter 9.
    if (index < 0 || index >= static_cast<int>(capitols.size()) || !capitols[static_cast<std::size_t>(index)]) {
        kibo::Console::error("The chapter interface has no group for chapter " + std::to_string(index + 1) +
                             "; back to the main interface.");
        backToMainInterface();
        return nullptr;
    }
    return capitols[static_cast<std::size_t>(index)].get();
}

void CapitolInterface::collectElements(kibo::SceneObject& group) {
    for (const auto& child : group.children()) {
        auto* element = child->getComponent<Element>();
        // Children without an Element get no click handling and appear in none of the lists.
        if (!element) continue;
        (element->type == CapElementType::GAME ? gameElements : lessonElements).push_back(kibo::Ref<Element>(element));
        auto* events = SceneObjectExtension::GetOrAddComponent<MouseEventSystem>(*child);
        // doElementClick starts play on a double click, so the figure has to report one.
        events->hasDoubleClick = true;
        events->subscribe([this](kibo::SceneObject* t, MouseEventType type) { doElementClick(t, type); });
        _currentCapitolElements.push_back(kibo::Ref<Element>(element));
    }
}

// Places the indicator on the figure that belongs to the play list's position. Without any action
// to go by, the first lesson is taken; with an action that matches no figure, the active element
// stays as it was, which at start means none.
void CapitolInterface::SelectActive() {
    ActionList* list = ActionList::currentChapter();
    InterfaceAction* candidate = list ? list->CurrentAction() : nullptr;
    // With no current action the one before the index is tried: index 5 gives action 4.
    if (!candidate && list) candidate = list->getActionAt(list->currentIndex - 1);
    if (!candidate) {
        if (!lessonElements.empty()) ActiveELement(lessonElements.front().get());
        return;
    }
    if (skipNoneVisual) {
        while (candidate->subType == ActionSubType::NON_VISUAL) {
            // This moves the chapter's play list itself, so the skipped actions stay skipped after
            // the selection. If the list cannot move on, no element is selected.
            if (!list->NextAction()) return;
            // The action the list has moved on to is the next one the child will see.
            candidate = list->CurrentAction();
        }
    }
    std::shared_ptr<IElement> key = candidate->parseName();
    if (!key) return;
    // Kind and number must both agree, so lesson 2 never stands in for game 2. Among figures with
    // the same kind and number, the first one collected wins.
    for (const auto* elements : {&lessonElements, &gameElements})
        for (const auto& element : *elements)
            if (element && element->isSameElementMetadata(key.get())) {
                ActiveELement(element.get());
                return;
            }
}

void CapitolInterface::jumpIndicator() {
    if (!indicator || !_activeElement) return;
    // The position is copied once per selection; the indicator does not follow a figure that moves
    // afterwards.
    indicator->sceneObject().transform().setPosition(_activeElement->sceneObject().transform().position());
    indicator->UpdateIndicator(_activeElement.get());
}

void CapitolInterface::doElementClick(kibo::SceneObject* targetObject, MouseEventType type) {
    if (type == MouseEventType::DOUBLE_CLICK) {
        // handlePlay ignores its target and plays _activeElement, so the figure must have been
        // made active by an earlier click. The type is passed as CLICK because handlePlay drops
        // all others.
        handlePlay(targetObject, MouseEventType::CLICK);
    } else if (type == MouseEventType::CLICK && targetObject) {
        if (auto* element = targetObject->getComponent<Element>()) ActiveELement(element);
    }
}

void CapitolInterface::handlePlay(kibo::SceneObject*, MouseEventType type) {
    if (type != MouseEventType::CLICK) return;
    // A tap during a running load is dropped before it can change the position of the play list.
    if (Navigation::Navigator::getInstance().isLoading()) return;
    if (!_activeElement) {
        kibo::Console::warning("Nothing to play: no element of the chapter is chosen.");
        return;
    }
    ActionList* list = ActionList::currentChapter();
    if (!list) {
        kibo::Console::error("No play list for chapter " + std::to_string(ActionList::currentChapterIndex + 1) + ".");
        return;
    }
    try {
        // The list is positioned by the element's metadata. If it throws for this element, the
        // error is logged with the object's path and the method returns, so ProccessAction does
        // not run for a figure that was not chosen.
        list->setCurrentActionFromElement(*_activeElement);
    } catch (const kibo::InvalidOperationError& e) {
        kibo::Console::error(std::string(e.what()) + " (" + _activeElement->sceneObject().path() + ")");
        return;
    }
    list->ProccessAction(false);
}

void CapitolInterface::handleGoBack(kibo::SceneObject*, MouseEventType type) {
    if (type == MouseEventType::CLICK) backToMainInterface();
}

void CapitolInterface::update() {
    if (kibo::Input::getKeyDown(kibo::KeyCode::Escape)) backToMainInterface();
}

void CapitolInterface::backToMainInterface() { Navigation::Navigator::getInstance().LoadLevel("Interface"); }

}  // namespace KiboUtils::Interface::CapitolInterface
