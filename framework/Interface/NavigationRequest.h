#pragma once
// Raising a navigation start event on the current scene's event system.

#include <string>

#include "framework/Interface/Events/NavigationEventParams.h"

namespace KiboUtils::Interface {

void raiseNavigationStart(Events::NavigationTargetType target, std::string navigationTarget = "");

}  // namespace KiboUtils::Interface
