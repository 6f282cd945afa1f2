/*
 * Installs the settings and then applies the stored ones, once per run, with a static flag turning
 * later instances into no-ops.
 */
#include "framework/Interface/DebugUtils/DebugBuildStateIndicator.h"

#include "framework/Interface/GlobalInit.h"

namespace KiboUtils::Interface::DebugUtils {

KIBO_REGISTER_COMPONENT(DebugBuildStateIndicator, "DebugBuildStateIndicator")

void DebugBuildStateIndicator::describe(kibo::TypeBuilder<DebugBuildStateIndicator>&) {}

void DebugBuildStateIndicator::onCreate() {
    if (initialised_) return;
    // Set before the work, so nothing repeats it.
    initialised_ = true;
    GlobalInit::installSettings();
    GlobalInit::applyStoredSettings();
}

}  // namespace KiboUtils::Interface::DebugUtils
