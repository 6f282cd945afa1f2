#pragma once
// The element an action stands for, without a figure in any scene.

#include "framework/Interface/CapitolInterface/IElement.h"

namespace KiboUtils::Interface::InterfacePlayList {

class VirtualElement : public CapitolInterface::IElement {
public:
    VirtualElement(CapitolInterface::CapElementType type_, int id) : type(type_), ID(id) {}
    CapitolInterface::CapElementType getElementType() const override { return type; }
    int getElementID() const override { return ID; }

    CapitolInterface::CapElementType type;
    int ID;
};

}  // namespace KiboUtils::Interface::InterfacePlayList
