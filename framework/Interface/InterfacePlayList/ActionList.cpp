#include "framework/Interface/InterfacePlayList/ActionList.h"

namespace KiboUtils::Interface::InterfacePlayList {

std::vector<std::shared_ptr<ActionList>>& ActionList::chapters() {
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
    return static_cast<int>(chapters().size()) - 1;
}

void ActionList::ResetAll() {
    chapters().clear();
    currentChapterIndex = -1;
}

InterfaceAction* ActionList::CurrentAction() {
    if (!actions || actions->empty()) return nullptr;
    if (currentIndex >= static_cast<int>(actions->size())) return &actions->back();
    if (currentIndex < 0) return &actions->front();
    return &(*actions)[static_cast<std::size_t>(currentIndex)];
}

InterfaceAction* ActionList::getActionAt(int index) {
    if (!actions || index < 0 || index >= static_cast<int>(actions->size())) return nullptr;
    return &(*actions)[static_cast<std::size_t>(index)];
}

bool ActionList::NextAction() {
    if (!actions || currentIndex + 1 >= static_cast<int>(actions->size())) return false;
    ++currentIndex;
    return true;
}

}  // namespace KiboUtils::Interface::InterfacePlayList
