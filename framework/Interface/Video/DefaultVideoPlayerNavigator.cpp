/*
 * Decides where to go when a video ends or the child presses a button. Each public step is wrapped
 * in whenIdle(), which runs it at once, or keeps it for update() while the scene navigator is
 * loading. A step then either drives the current chapter's play list or opens a scene named in the
 * request. The request is read when the step runs, not when it was asked for, and without one the
 * fallback scene is used.
 */
#include "framework/Interface/Video/DefaultVideoPlayerNavigator.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Console.h"
#include "framework/Interface/Events/NavigationEventSystem.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"
#include "framework/Interface/Navigation/Navigator.h"

namespace KiboUtils::Interface::Video {

using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;
using Navigation::Navigator;

KIBO_REGISTER_COMPONENT(DefaultVideoPlayerNavigator, "DefaultVideoPlayerNavigator")

void DefaultVideoPlayerNavigator::describe(kibo::TypeBuilder<DefaultVideoPlayerNavigator>&) {}

namespace {
const std::string kFallbackScene = "Interface";
}

bool DefaultVideoPlayerNavigator::usesPlayList() const {
    return config && config->useActionListForNavigation && ActionList::currentChapter();
}

void DefaultVideoPlayerNavigator::whenIdle(std::function<void()> step) {
    // A waiting step wins over later ones, even if the navigator has become idle but update() has
    // not run yet.
    if (pending_) return;
    if (!Navigator::getInstance().isLoading()) {
        step();
        return;
    }
    pending_ = std::move(step);
}

void DefaultVideoPlayerNavigator::update() {
    if (!pending_ || Navigator::getInstance().isLoading()) return;
    // Taken out and cleared before the call, because a step such as videoDone() can reach
    // loadScene() and so whenIdle() again, which would drop the inner step while pending_ is still
    // set.
    std::function<void()> step = std::move(pending_);
    pending_ = nullptr;
    step();
}

void DefaultVideoPlayerNavigator::openScene(const std::string& levelName) {
    // A request may leave its scene empty; the child then lands in the fallback scene instead of
    // staying on the video.
    if (levelName.empty()) {
        kibo::Console::error("The video request names no scene to open; opening " + kFallbackScene + ".");
        Navigator::getInstance().LoadLevel(kFallbackScene);
        return;
    }
    Navigator::getInstance().LoadLevel(levelName);
}

void DefaultVideoPlayerNavigator::videoDone() {
    whenIdle([this] {
        if (config && config->useActionListForNavigation) {
            if (ActionList* chapter = ActionList::currentChapter()) {
                // After a game's outro the child chooses between restart and continue.
                const auto* action = chapter->CurrentAction();
                // Nothing is opened here for such a game: the restart and continue buttons lead
                // on. Other actions, or a missing one, go straight to the chapter.
                if (action && action->type == ActionType::GAME && action->subType != ActionSubType::NONE_BLOCKING_OUTRO) return;
                chapter->ProccessAction(true);
                return;
            }
        }
        loadScene(config ? config->targetScene : kFallbackScene);
    });
}

void DefaultVideoPlayerNavigator::doContinue() {
    // Unlike the end of the video, continue is the child's choice: it always moves on.
    whenIdle([this] {
        if (usesPlayList()) {
            ActionList::currentChapter()->ProccessAction(true);
            return;
        }
        loadScene(config ? config->targetScene : kFallbackScene);
    });
}

void DefaultVideoPlayerNavigator::doSkip() {
    whenIdle([this] {
        if (usesPlayList()) {
            ActionList::currentChapter()->ProccessAction(true);
            return;
        }
        // Goes through the scene navigator in every case, while doContinue() uses loadScene() and
        // so respects useLoadingScreen.
        openScene(config ? config->targetScene : kFallbackScene);
    });
}

void DefaultVideoPlayerNavigator::doRestart() {
    whenIdle([this] {
        // A named previous scene takes precedence over the play list, whatever
        // useActionListForNavigation says.
        if (config && !config->prevScene.empty()) {
            openScene(config->prevScene);
            return;
        }
        ActionList* chapter = ActionList::currentChapter();
        if (!chapter) {
            openScene(kFallbackScene);
            return;
        }
        // Steps back to the entry before the current one, so index 3 becomes 2; at 0 it stays, as
        // there is nothing before it.
        if (chapter->currentIndex > 0) --chapter->currentIndex;
        chapter->ProccessAction(false);
    });
}

void DefaultVideoPlayerNavigator::goBack() {
    whenIdle([this] {
        if (config && config->useActionListForNavigation) {
            using namespace Events;
            // With the play list in use, going back means the chapter target rather than
            // prevScene, and the event system carries the request.
            NavigationEventSystem::getInstance().dispatchNavivigationStartEvent(
                std::make_shared<NavigationEventParams>(EventType::START, NavigationTargetType::CAPITOL, ""));
            return;
        }
        loadScene(config ? config->prevScene : kFallbackScene);
    });
}

void DefaultVideoPlayerNavigator::loadScene(const std::string& levelName) {
    // levelName is captured by value, since the step may run in a later frame when the caller's
    // string is gone. Called from inside another step, this runs at once if the navigator is still
    // idle.
    whenIdle([this, levelName] {
        if (!config || config->useLoadingScreen) {
            openScene(levelName);
            return;
        }
        // This path bypasses openScene(), so it needs its own replacement for an empty name.
        const std::string& name = levelName.empty() ? kFallbackScene : levelName;
        kibo::Console::log("Loading " + name + " " + config->toString());
        kibo::Engine::get().loadSceneAsync(name);
    });
}

}  // namespace KiboUtils::Interface::Video
