/*
 * Converts between a pair of numbers and a scene name: contruct turns 2 and 5 into "cap2game5",
 * and parse turns that back into {2, 5}.
 */
#include "framework/Interface/Scorekeeping/DefaultSceneNameHandler.h"

#include <charconv>

#include "engine/core/Errors.h"

namespace KiboUtils::Interface::Scorekeeping {

// The whole text must be a number that fits an int. "12" gives 12, while "", "12a", "+3" and an
// overflowing value give nothing.
std::optional<int> DefaultSceneNameHandler::toInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string DefaultSceneNameHandler::contruct(int cap, int game) {
    return "cap" + std::to_string(cap) + "game" + std::to_string(game);
}

std::array<int, 2> DefaultSceneNameHandler::parse(const std::string& name) {
    std::size_t gamePos = name.find("game");
    std::optional<int> cap;
    std::optional<int> game;
    if (gamePos != std::string::npos) {
        std::string_view before = std::string_view(name).substr(0, gamePos);
        std::string_view after = std::string_view(name).substr(gamePos + 4);
        // The number ends at a second "game" if there is one, so "cap2game5game7" still gives 5.
        // Text before "cap" is ignored, but a name without "cap" ahead of "game" is rejected.
        game = toInt(after.substr(0, after.find("game")));
        if (std::size_t capPos = before.find("cap"); capPos != std::string_view::npos) cap = toInt(before.substr(capPos + 3));
    }
    if (!cap || !game) throw kibo::FormatError("\"" + name + "\" is not a game scene name.");
    return {*cap, *game};
}

}  // namespace KiboUtils::Interface::Scorekeeping
