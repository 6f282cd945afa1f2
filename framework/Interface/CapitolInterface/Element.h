#pragma once
// A figure of the chapter interface: one lesson or game of the shown chapter.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Interface/CapitolInterface/IElement.h"

namespace kibo {
class SceneObject;
}

namespace KiboUtils::Interface::CapitolInterface {

class Element : public kibo::Component, public IElement {
    KIBO_COMPONENT(Element)
public:
    CapElementType getElementType() const override { return type; }
    int getElementID() const override { return ElementID; }

    // Reads the kind from the object's name ("lesson"/"part" or "game"/"joc", any case), gives the
    // figure a collider that fits it, and takes the last character of the name as the number.
    void resolveFromName();

    CapElementType type = CapElementType::LESSON;
    // The element's number among those of its type in the chapter, from 1.
    int ElementID = 0;
    bool tryToResolve = false;

protected:
    void update() override;
};

// Colliders sized to the object's sprite (a unit square or circle without one).
void addFittedBoxCollider(kibo::SceneObject& object);
void addFittedCircleCollider(kibo::SceneObject& object);

}  // namespace KiboUtils::Interface::CapitolInterface
