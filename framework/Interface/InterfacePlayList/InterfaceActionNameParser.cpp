#include "framework/Interface/InterfacePlayList/InterfaceActionNameParser.h"

#include <cctype>
#include <climits>

#include "framework/Interface/InterfacePlayList/InterfaceAction.h"
#include "framework/Interface/InterfacePlayList/VirtualElement.h"

namespace KiboUtils::Interface::InterfacePlayList {

using CapitolInterface::CapElementType;

std::optional<int> parseInt(const std::string& text) {
    std::size_t i = 0, end = text.size();
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (i < end && blank(text[i])) ++i;
    while (end > i && blank(text[end - 1])) --end;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == end) return std::nullopt;
    long long value = 0;
    for (; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return std::nullopt;
    return static_cast<int>(value);
}

int InterfaceActionNameParser::trailingNumber(const std::string& target) {
    int number = -1;
    for (std::size_t length = 1; length <= target.size(); ++length) {
        std::optional<int> parsed = parseInt(target.substr(target.size() - length));
        if (!parsed) break;
        number = *parsed;
    }
    return number;
}

std::shared_ptr<CapitolInterface::IElement> InterfaceActionNameParser::parse(const InterfaceAction& action) const {
    if (action.type == ActionType::NONE || action.subType == ActionSubType::NON_VISUAL) return nullptr;
    CapElementType type = action.type == ActionType::MOVIE && action.subType == ActionSubType::PART ? CapElementType::LESSON
                                                                                                      : CapElementType::GAME;
    return std::make_shared<VirtualElement>(type, trailingNumber(action.target));
}

}  // namespace KiboUtils::Interface::InterfacePlayList
