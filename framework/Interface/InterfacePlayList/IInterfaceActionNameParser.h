#pragma once

#include <memory>

#include "framework/Interface/CapitolInterface/IElement.h"

namespace KiboUtils::Interface::InterfacePlayList {

struct InterfaceAction;

// Tells which element of the chapter interface an action stands for.
class IInterfaceActionNameParser {
public:
    virtual ~IInterfaceActionNameParser() = default;
    // None when the action has no element.
    virtual std::shared_ptr<CapitolInterface::IElement> parse(const InterfaceAction& action) const = 0;
};

}  // namespace KiboUtils::Interface::InterfacePlayList
