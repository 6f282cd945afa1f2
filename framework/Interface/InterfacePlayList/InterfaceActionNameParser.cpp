/*
 * Works out which chapter element an action stands for: the kind comes from its type and sub-type,
 * the number from the end of its target.
 */
#include "framework/Interface/InterfacePlayList/InterfaceActionNameParser.h"

#include "framework/Common/StringUtils.h"
#include "framework/Interface/InterfacePlayList/InterfaceAction.h"
#include "framework/Interface/InterfacePlayList/VirtualElement.h"

namespace KiboUtils::Interface::InterfacePlayList {

using CapitolInterface::CapElementType;

int InterfaceActionNameParser::trailingNumber(const std::string& target) {
    int number = -1;
    // Tries ever longer tails and keeps the last that parses. For "cap3game12", "2" and "12"
    // parse, "e12" does not, and 12 is returned.
    for (std::size_t length = 1; length <= target.size(); ++length) {
        std::optional<int> parsed = Common::StringUtils::TryParseInt(std::string_view(target).substr(target.size() - length));
        if (!parsed) break;
        number = *parsed;
    }
    return number;
}

std::shared_ptr<CapitolInterface::IElement> InterfaceActionNameParser::parse(const InterfaceAction& action) const {
    // These actions have no element, so a search by element in ActionList skips them.
    if (action.type == ActionType::NONE || action.subType == ActionSubType::NON_VISUAL) return nullptr;
    // A MOVIE that is not a PART counts as a GAME, so an intro whose target ends in 2 gives GAME
    // 2.
    CapElementType type = action.type == ActionType::MOVIE && action.subType == ActionSubType::PART ? CapElementType::LESSON
                                                                                                      : CapElementType::GAME;
    return std::make_shared<VirtualElement>(type, trailingNumber(action.target));
}

}  // namespace KiboUtils::Interface::InterfacePlayList
