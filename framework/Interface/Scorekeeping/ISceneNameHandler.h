#pragma once

#include <array>
#include <string>

namespace KiboUtils::Interface::Scorekeeping {

// Turns a chapter and game number into a game scene name and back.
class ISceneNameHandler {
public:
    virtual ~ISceneNameHandler() = default;
    virtual std::string contruct(int cap, int game) = 0;
    // Element 0 the chapter, element 1 the game; fails for a name it cannot read.
    virtual std::array<int, 2> parse(const std::string& name) = 0;
};

}  // namespace KiboUtils::Interface::Scorekeeping
