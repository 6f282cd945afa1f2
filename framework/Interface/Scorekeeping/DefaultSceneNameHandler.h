#pragma once
// Game scene names of the form "cap" + chapter + "game" + game, such as cap3game12.

#include <optional>
#include <string_view>

#include "framework/Interface/Scorekeeping/ISceneNameHandler.h"

namespace KiboUtils::Interface::Scorekeeping {

class DefaultSceneNameHandler : public ISceneNameHandler {
public:
    std::string contruct(int cap, int game) override;
    // Fails with a FormatError when either number is missing or not a whole decimal number.
    std::array<int, 2> parse(const std::string& name) override;

    // The whole text as a decimal integer, or nothing.
    static std::optional<int> toInt(std::string_view text);
};

}  // namespace KiboUtils::Interface::Scorekeeping
