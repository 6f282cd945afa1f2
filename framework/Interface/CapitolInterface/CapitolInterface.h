/*
 * Holds the state of the chapter screen: the collected elements and the single active one, which
 * clicks change and play reads. Scene data supplies the buttons, the indicator and the chapter
 * groups, while the element lists are filled at start.
 */
#pragma once
// The chapter interface: the figures of the chosen chapter, an indicator on the one the play list is
// at, play and back.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Events/MouseEventType.h"
#include "framework/Interface/CapitolInterface/Element.h"
#include "framework/Interface/CapitolInterface/Indicator.h"

namespace KiboUtils::Interface::CapitolInterface {

class CapitolInterface : public kibo::Component {
    KIBO_COMPONENT(CapitolInterface)
public:
    // Null until the start selection or a click has chosen an element.
    Element* ActiveELement() const { return _activeElement.get(); }
    // Also moves the indicator onto the element.
    void ActiveELement(Element* element);
    std::vector<Element*> currentCapitolElements() const;

    virtual void handlePlay(kibo::SceneObject* target, KiboUtils::Events::MouseEventType type);
    virtual void doElementClick(kibo::SceneObject* targetObject, KiboUtils::Events::MouseEventType type);
    void handleGoBack(kibo::SceneObject* target, KiboUtils::Events::MouseEventType type);

    kibo::Ref<kibo::SceneObject> backButton;
    kibo::Ref<Indicator> indicator;
    kibo::Ref<kibo::SceneObject> playButton;
    // One group per chapter, by an index from 0: chapter 3 is at index 2.
    std::vector<kibo::Ref<kibo::SceneObject>> capitols;
    std::vector<kibo::Ref<Element>> lessonElements;
    std::vector<kibo::Ref<Element>> gameElements;
    // When set, the start selection steps over NON_VISUAL actions.
    bool skipNoneVisual = false;

protected:
    void onStart() override { Start(); }
    virtual void Start();
    void update() override;

    kibo::Ref<Element> _activeElement;
    // The elements of both public lists together, in the order of the group's children.
    std::vector<kibo::Ref<Element>> _currentCapitolElements;

private:
    // Null means that the main interface has already been requested and the caller must stop.
    kibo::SceneObject* chapterGroup();
    void collectElements(kibo::SceneObject& group);
    void SelectActive();
    void jumpIndicator();
    static void backToMainInterface();
};

}  // namespace KiboUtils::Interface::CapitolInterface
