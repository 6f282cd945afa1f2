/*
 * Supplies what play-list actions need besides their data: readable names for the log, the field
 * descriptions, a parser on demand and the copying of whole chapters.
 */
#include "framework/Interface/InterfacePlayList/InterfaceAction.h"

#include "framework/Interface/InterfacePlayList/InterfaceActionNameParser.h"

namespace KiboUtils::Interface::InterfacePlayList {

const char* actionTypeName(ActionType type) {
    for (const auto& [value, name] : kibo::EnumNames<ActionType>::names)
        if (value == type) return name;
    // Reached only for a value that the name table does not list.
    return "NONE";
}

const char* actionSubTypeName(ActionSubType subType) {
    for (const auto& [value, name] : kibo::EnumNames<ActionSubType>::names)
        if (value == subType) return name;
    return "NONE";
}

std::string InterfaceAction::toString() const {
    return target + " - " + actionTypeName(type) + " - " + actionSubTypeName(subType);
}

const IInterfaceActionNameParser& InterfaceAction::parser() const {
    // Made on first use and kept in a mutable field, which lets this const method store it. After
    // setParser with null, the next call makes a default one again.
    if (!_parser) _parser = std::make_shared<InterfaceActionNameParser>();
    return *_parser;
}

void InterfaceAction::describe(kibo::TypeBuilder<InterfaceAction>& t) {
    t.field("type", &InterfaceAction::type).field("subType", &InterfaceAction::subType).field("target", &InterfaceAction::target);
}

CapitolList CapitolList::Clone() const {
    CapitolList copy(elements.size());
    // The constructor takes no parser, so a copy starts without one and falls back to the default,
    // even where the source action had its own.
    for (std::size_t i = 0; i < elements.size(); ++i)
        copy.elements[i] = InterfaceAction(elements[i].type, elements[i].target, elements[i].subType);
    return copy;
}

void CapitolList::describe(kibo::TypeBuilder<CapitolList>& t) { t.field("elements", &CapitolList::elements); }

}  // namespace KiboUtils::Interface::InterfacePlayList
