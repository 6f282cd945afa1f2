#pragma once
// A lesson or game of a chapter, as the chapter interface shows it and the play list names it.

#include <utility>

#include "engine/core/FieldCodecs.h"

namespace KiboUtils::Interface::CapitolInterface {

enum class CapElementType { LESSON = 0, GAME = 1 };

class IElement {
public:
    virtual ~IElement() = default;
    virtual CapElementType getElementType() const = 0;
    virtual int getElementID() const = 0;
    virtual bool isSameElementMetadata(const IElement* b) const {
        return b && b->getElementID() == getElementID() && b->getElementType() == getElementType();
    }
};

}  // namespace KiboUtils::Interface::CapitolInterface

template <>
struct kibo::EnumNames<KiboUtils::Interface::CapitolInterface::CapElementType> {
    using E = KiboUtils::Interface::CapitolInterface::CapElementType;
    static constexpr std::pair<E, const char*> names[] = {{E::LESSON, "LESSON"}, {E::GAME, "GAME"}};
};
