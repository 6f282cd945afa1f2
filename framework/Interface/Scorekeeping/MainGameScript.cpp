/*
 * Ends a game: die reads the game number from the active scene's name, silences the sounds, sets
 * up the outro movie, sends the navigation event that starts it and advances the chapter's play
 * list. The chapter comes from the play list's index and not from the scene name. The gameIsDead
 * flag lets this sequence begin once per script.
 */
#include "framework/Interface/Scorekeeping/MainGameScript.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Console.h"
#include "framework/Interface/Events/NavigationEventSystem.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Interface/Scorekeeping/DefaultSceneNameHandler.h"
#include "framework/Interface/Video/MovieConfig.h"
#include "framework/Sound/SoundManager.h"

namespace KiboUtils::Interface::Scorekeeping {

std::optional<int> MainGameScript::gameNumberOf(std::string sceneName) {
    // Each "cap" is cut out before "game" is looked for. For cap3game12 this leaves 3game12, with
    // "game" at position 1.
    for (std::size_t at = sceneName.find("cap"); at != std::string::npos; at = sceneName.find("cap", at)) sceneName.erase(at, 3);
    std::size_t gamePos = sceneName.find("game");
    if (gamePos == std::string::npos) return std::nullopt;
    std::string_view rest = std::string_view(sceneName).substr(gamePos + 4);
    // The number is the text between the first "game" and a second one, or the end of the name:
    // "12" for cap3game12. Other characters in that stretch make toInt return nothing.
    return DefaultSceneNameHandler::toInt(rest.substr(0, rest.find("game")));
}

std::string MainGameScript::outroMovieName(int chapter, int game, bool goodEnd) {
    return "c" + std::to_string(chapter) + "o" + std::to_string(game) + (goodEnd ? "g" : "b") + ".mp4";
}

void MainGameScript::die(int state) {
    if (gameIsDead) {
        kibo::Console::warning("Cannot call die more than 1 time!!!");
        return;
    }
    // Set before the scene name is read, so it stays set when no game number is found, and a
    // second call then just warns.
    gameIsDead = true;
    const std::string scene = kibo::Engine::get().activeSceneName();
    std::optional<int> game = gameNumberOf(scene);
    if (!game) {
        kibo::Console::error("Cannot end the game: the scene name \"" + scene + "\" holds no game number.");
        return;
    }
    if (Sound::SoundManager* sounds = Sound::SoundManager::current()) sounds->StopAll();
    // The index counts from 0 and movie names from 1: index 2, game 1 and state 1 give c3o1g.mp4,
    // while any other state gives c3o1b.mp4.
    const int chapter = InterfacePlayList::ActionList::currentChapterIndex + 1;
    Video::MovieConfig::Create(outroMovieName(chapter, *game, state == 1), "Interface_Capitol", "", true, true, false, true,
                               true, Video::MovieType::NORMAL, false);
    // The navigator listens to this scene's event system only once it has been asked for here.
    Navigation::Navigator::getInstance();
    Events::NavigationEventSystem::getInstance().dispatchNavivigationStartEvent(std::make_shared<Events::NavigationEventParams>(
        Events::EventType::START, Events::NavigationTargetType::MOVIE, ""));
    if (InterfacePlayList::ActionList* list = InterfacePlayList::ActionList::currentChapter())
        list->ProccessAction(true);
    else
        kibo::Console::warning("No chapter play list is chosen; the outro does not move a play list on.");
}

}  // namespace KiboUtils::Interface::Scorekeeping
