#pragma once

#include <string>

#include "framework/Interface/InterfacePlayList/IInterfaceActionNameParser.h"

namespace KiboUtils::Interface::InterfacePlayList {

// Reads the element number from the end of the action's target ("cap3game12" is 12) and its kind
// from the action (a lesson video is a LESSON, everything else a GAME).
class InterfaceActionNameParser : public IInterfaceActionNameParser {
public:
    std::shared_ptr<CapitolInterface::IElement> parse(const InterfaceAction& action) const override;

    // The number the longest parsable tail of `target` gives, -1 when its last character is no digit.
    static int trailingNumber(const std::string& target);
};

}  // namespace KiboUtils::Interface::InterfacePlayList
