/*
 * Ends the application from either a click or the Escape key, both through the static CloseApp,
 * which needs no instance and can therefore be passed as a plain function.
 */
#include "framework/Interface/InterfaceCloseButton.h"

#include "engine/input/Input.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Events/MouseEventProccessor.h"

namespace KiboUtils::Interface {

KIBO_REGISTER_COMPONENT(InterfaceCloseButton, "InterfaceCloseButton")

void InterfaceCloseButton::describe(kibo::TypeBuilder<InterfaceCloseButton>&) {}

void InterfaceCloseButton::CloseApp() {
    kibo::Console::log("Closing the application.");
    kibo::Platform::get().quit();
}

void InterfaceCloseButton::onStart() {
    // Null when the object has an Image, because its clicks then come through the Button.
    mouseEventSystem = listenForClicks(&InterfaceCloseButton::CloseApp);
    KiboUtils::Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
}

void InterfaceCloseButton::update() {
    if (kibo::Input::getKeyDown(kibo::KeyCode::Escape)) CloseApp();
}

}  // namespace KiboUtils::Interface
