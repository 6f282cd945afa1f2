#pragma once
// A dialog of the main interface: opened on request, it holds back the scene's touches while it is
// open and reports when it has closed.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace KiboUtils::Interface::UI {

class InterfaceCanvasElement : public kibo::Component {
public:
    kibo::Event<InterfaceCanvasElement*> ElementClosed;
    kibo::Ref<kibo::Canvas> canvas;

    void dispatchClosed() { ElementClosed.raise(this); }
    virtual void Activate() = 0;
    virtual void closeMe() = 0;

protected:
    void onCreate() override { canvas = kibo::Ref<kibo::Canvas>(sceneObject().getComponent<kibo::Canvas>()); }
};

}  // namespace KiboUtils::Interface::UI
