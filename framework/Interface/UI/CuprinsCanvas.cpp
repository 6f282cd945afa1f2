/*
 * Shows and hides a dialog: Activate turns mouse event capture off and enables the object, while
 * closeMe disables it and raises ElementClosed after CLOSED_DELAY.
 */
#include "framework/Interface/UI/CuprinsCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/Events/MouseEventProccessor.h"

namespace KiboUtils::Interface::UI {

KIBO_REGISTER_COMPONENT(CuprinsCanvas, "CuprinsCanvas")

void CuprinsCanvas::describe(kibo::TypeBuilder<CuprinsCanvas>& t) { t.field("closeButton", &CuprinsCanvas::closeButton); }

void CuprinsCanvas::onCreate() {
    InterfaceCanvasElement::onCreate();
    // The wired flag keeps a repeated onCreate from subscribing the close button twice.
    if (closeButton && !wired) {
        wired = true;
        closeButton->onClick.subscribe([this] { closeMe(); });
    }
}

void CuprinsCanvas::Activate() {
    KiboUtils::Events::MouseEventProccessor::Instance()->captureEvents(false);
    sceneObject().setActive(true);
}

void CuprinsCanvas::closeMe() {
    // A dialog that is already hidden stops here, so a second close request sends no second
    // report.
    if (!sceneObject().activeSelf()) return;
    sceneObject().setActive(false);
    // Hidden objects run no routines, so the report waits on a tween of its own.
    kibo::Ref<CuprinsCanvas> self(this);
    kibo::Tweens::delayedCall(CLOSED_DELAY, [self] {
        if (CuprinsCanvas* canvas = self.get()) canvas->dispatchClosed();
    })->setTarget(this);
}

}  // namespace KiboUtils::Interface::UI
