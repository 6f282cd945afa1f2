#pragma once
// The base of a game script whose end plays the chapter's outro movie and moves the play list on.

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace KiboUtils::Interface::Scorekeeping {

class MainGameScript : public kibo::Component {
public:
    bool gameIsDead = false;

    // Ends the game once: state 1 is a good end, anything else a bad one.
    virtual void die(int state);

    // The game number of a scene name such as cap3game1, or nothing.
    static std::optional<int> gameNumberOf(std::string sceneName);
    // The outro movie of a chapter's game: "c" + chapter + "o" + game + "g" or "b" + ".mp4".
    static std::string outroMovieName(int chapter, int game, bool goodEnd);
};

}  // namespace KiboUtils::Interface::Scorekeeping
