/*
 * Starts the platform's services with the component, then polls their state on each update until
 * it is no longer Initializing, and raises one event with the outcome.
 */
#include "framework/Interface/ServicesInit.h"

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"

namespace KiboUtils::Interface {

KIBO_REGISTER_COMPONENT(ServicesInit, "ServicesInit")

void ServicesInit::describe(kibo::TypeBuilder<ServicesInit>&) {}

void ServicesInit::onStart() {
    try {
        kibo::Platform::get().initializeServices();
    } catch (const std::exception& e) {
        kibo::Console::exception(e.what());
    }
}

void ServicesInit::update() {
    if (dispatched) return;
    kibo::ServiceLayerState state = kibo::Platform::get().serviceState();
    if (state == kibo::ServiceLayerState::Initializing) return;
    dispatched = true;
    // Any final state other than Initialized is reported as false.
    ServicesInitComplete.raise(state == kibo::ServiceLayerState::Initialized);
}

}  // namespace KiboUtils::Interface
