#pragma once
// Marks the element the chapter's play list is at.

#include "engine/core/Component.h"

namespace KiboUtils::Interface::CapitolInterface {

class Element;

class Indicator : public kibo::Component {
public:
    virtual void UpdateIndicator(Element* interfaceElement) = 0;
};

}  // namespace KiboUtils::Interface::CapitolInterface
