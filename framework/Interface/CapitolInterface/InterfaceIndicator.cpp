/*
 * Switches between two markers according to the kind of the element it is given; a null element
 * leaves both as they are.
 */
#include "framework/Interface/CapitolInterface/InterfaceIndicator.h"

#include "engine/platform/Console.h"
#include "framework/Interface/CapitolInterface/Element.h"

namespace KiboUtils::Interface::CapitolInterface {

KIBO_REGISTER_COMPONENT(InterfaceIndicator, "InterfaceIndicator")

void InterfaceIndicator::describe(kibo::TypeBuilder<InterfaceIndicator>& t) { t.field("indicators", &InterfaceIndicator::indicators); }

void InterfaceIndicator::UpdateIndicator(Element* interfaceElement) {
    if (!interfaceElement) return;
    // Both markers are required whatever the kind, because each update hides one and shows the
    // other.
    if (indicators.size() < 2 || !indicators[0] || !indicators[1]) {
        kibo::Console::error("InterfaceIndicator on \"" + sceneObject().path() + "\" needs a lesson and a game marker.");
        return;
    }
    const bool game = interfaceElement->getElementType() == CapElementType::GAME;
    // For a game this hides index 0, and the next line shows index 1.
    indicators[game ? 0 : 1]->setActive(false);
    indicators[game ? 1 : 0]->setActive(true);
}

}  // namespace KiboUtils::Interface::CapitolInterface
