/*
 * Holds the chapters' play lists in one static vector, with a static index for the chosen chapter
 * and a separate position inside each list. ProccessAction settles the position and hands the
 * action to processAction, which turns it into a video request or a navigation event. Registering
 * a chapter does not choose it: currentChapter answers null until currentChapterIndex is set to a
 * registered list.
 */
#include "framework/Interface/InterfacePlayList/ActionList.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/platform/Console.h"
#include "framework/Interface/Events/NavigationEventSystem.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Interface/Video/MovieConfig.h"

namespace KiboUtils::Interface::InterfacePlayList {

namespace {

// Turns an action into a video request or a navigation request.
void processAction(const InterfaceAction& action) {
    kibo::Console::log("Processing:" + action.toString());
    using Events::EventType;
    using Events::NavigationEventParams;
    using Events::NavigationTargetType;
    auto& events = Events::NavigationEventSystem::getInstance();
    switch (action.type) {
        case ActionType::MOVIE:
        case ActionType::NONE: {
            // A target of "cap1part1" asks for "cap1part1.mp4". The request is created before the
            // branches below, so it is in place whichever way the player is reached.
            Video::MovieConfig::Create(action.target + ".mp4", "", "", true, true, action.subType == ActionSubType::PART, false,
                                       true, Video::MovieType::NORMAL, false);
            kibo::Engine& engine = kibo::Engine::get();
            std::string scene = engine.activeSceneName();
            // Outside the player scenes a navigation event leads to the video. Inside one there is
            // no scene change: the reader already there is told to fetch the new request.
            if (scene != "VideoPlayer" && scene != "AndroidVideoPlayer") {
                events.dispatchNavivigationStartEvent(
                    std::make_shared<NavigationEventParams>(EventType::START, NavigationTargetType::MOVIE, ""));
            } else if (auto* player = engine.findObjectOfType<Video::IVideoRequestReader>()) {
                player->GetConfig();
            }
            break;
        }
        case ActionType::GAME:
        case ActionType::JUMPER: {
            // Games and jumps are handled alike; only the sub-type decides the kind of navigation
            // target, and the scene name travels in the event.
            NavigationTargetType target = action.subType == ActionSubType::GAME_DIFICULTY ? NavigationTargetType::GAME_DIFICULTY
                                                                                          : NavigationTargetType::GAME;
            events.dispatchNavivigationStartEvent(std::make_shared<NavigationEventParams>(EventType::START, target, action.target));
            break;
        }
    }
}

}  // namespace

std::vector<std::shared_ptr<ActionList>>& ActionList::chapters() {
    // Created on the first call, so the vector is ready even if a chapter is registered during
    // static initialisation.
    static std::vector<std::shared_ptr<ActionList>> lists;
    return lists;
}

ActionList* ActionList::currentChapter() {
    auto& lists = chapters();
    if (currentChapterIndex < 0 || currentChapterIndex >= static_cast<int>(lists.size())) return nullptr;
    return lists[static_cast<std::size_t>(currentChapterIndex)].get();
}

int ActionList::AddCapitol(std::shared_ptr<std::vector<InterfaceAction>> actions) {
    chapters().push_back(std::make_shared<ActionList>(std::move(actions)));
    // The answer is the new list's index, 0 for the first one, and can be used as
    // currentChapterIndex.
    return static_cast<int>(chapters().size()) - 1;
}

void ActionList::ResetAll() {
    // Pointers obtained earlier from currentChapter dangle after this unless something else shares
    // ownership of the list.
    chapters().clear();
    currentChapterIndex = -1;
}

InterfaceAction* ActionList::CurrentAction() {
    if (!actions || actions->empty()) return nullptr;
    // Out-of-range positions are clamped to the nearest end, whereas getActionAt answers null for
    // them.
    if (currentIndex >= static_cast<int>(actions->size())) return &actions->back();
    if (currentIndex < 0) return &actions->front();
    return &(*actions)[static_cast<std::size_t>(currentIndex)];
}

InterfaceAction* ActionList::getActionAt(int index) {
    if (!actions || index < 0 || index >= static_cast<int>(actions->size())) return nullptr;
    return &(*actions)[static_cast<std::size_t>(index)];
}

bool ActionList::NextAction() {
    // On the last action the position stays put: with three actions and index 2, 2 + 1 reaches the
    // count and the answer is false.
    if (!actions || currentIndex + 1 >= static_cast<int>(actions->size())) return false;
    ++currentIndex;
    return true;
}

InterfaceAction& ActionList::getActionFromElement(const CapitolInterface::IElement& element) {
    // Actions whose parser gives no element are passed over. When several match, the earliest in
    // the list wins.
    if (actions)
        for (InterfaceAction& action : *actions)
            if (auto parsed = action.parseName(); parsed && parsed->isSameElementMetadata(&element)) return action;
    throw kibo::InvalidOperationError("Could not find action with same definition as element!");
}

void ActionList::setCurrentActionFromElement(const CapitolInterface::IElement& element) {
    InterfaceAction& action = getActionFromElement(element);
    // The reference points into the vector's contiguous storage, so subtracting its start gives
    // the index. When nothing matches, the call above throws and the position is unchanged.
    currentIndex = static_cast<int>(&action - actions->data());
}

void ActionList::ProccessAction(bool advanceBeforeProccess) {
    kibo::Console::log("Action list processing called!");
    if (advanceBeforeProccess) ++currentIndex;
    const int count = actions ? static_cast<int>(actions->size()) : 0;
    if (currentIndex >= count) {
        // Leaves the finished list on its last action that is not NONE. With GAME, MOVIE, NONE and
        // index 2, advancing gives 3, which is set to 2 and then moved back to 1.
        currentIndex = count - 1;
        while (currentIndex > 0 && (*actions)[static_cast<std::size_t>(currentIndex)].type == ActionType::NONE) --currentIndex;
        // For an empty list count - 1 is -1, so the position is brought back to 0.
        if (currentIndex < 0) currentIndex = 0;
        Navigation::Navigator::getInstance().LoadLevel("Interface");
        return;
    }
    InterfaceAction* action = CurrentAction();
    if (!action || action->type == ActionType::NONE) return;
    processAction(*action);
}

}  // namespace KiboUtils::Interface::InterfacePlayList
