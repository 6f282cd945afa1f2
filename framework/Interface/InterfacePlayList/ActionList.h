#pragma once
// The chapters' play lists and the position reached in each, for the whole run.

#include <memory>
#include <vector>

#include "framework/Interface/InterfacePlayList/InterfaceAction.h"

namespace KiboUtils::Interface::InterfacePlayList {

class ActionList {
public:
    explicit ActionList(std::shared_ptr<std::vector<InterfaceAction>> actions) : actions(std::move(actions)) {}

    static inline int currentChapterIndex = -1;
    static std::vector<std::shared_ptr<ActionList>>& chapters();
    // The list of the chosen chapter, or none when the index is outside the registered lists.
    static ActionList* currentChapter();
    static int AddCapitol(std::shared_ptr<std::vector<InterfaceAction>> actions);
    // Forgets every list (tests).
    static void ResetAll();

    // The action at currentIndex, the last one past the end, none for an empty list.
    InterfaceAction* CurrentAction();
    InterfaceAction* getActionAt(int index);
    bool NextAction();
    void Reset() { currentIndex = 0; }

    // The first action whose element matches `element`; throws when there is none.
    InterfaceAction& getActionFromElement(const CapitolInterface::IElement& element);
    void setCurrentActionFromElement(const CapitolInterface::IElement& element);
    // Plays the current action (after moving on by one when asked); past the end, the chapter is
    // finished and the main interface opens.
    void ProccessAction(bool advanceBeforeProccess);

    int currentIndex = 0;
    std::shared_ptr<std::vector<InterfaceAction>> actions;
};

}  // namespace KiboUtils::Interface::InterfacePlayList
