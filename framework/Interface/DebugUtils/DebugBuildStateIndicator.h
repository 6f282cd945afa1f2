#pragma once
// Placed in debug scenes that may be started on their own: the first one active in a run installs
// the settings and applies the stored volumes, as the start-up would have.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Interface::DebugUtils {

class DebugBuildStateIndicator : public kibo::Component {
    KIBO_COMPONENT(DebugBuildStateIndicator)
public:
    // Whether one has already done its work in this run.
    static bool Initialised() { return initialised_; }
    // Forgets that one did (tests).
    static void Reset() { initialised_ = false; }

protected:
    void onCreate() override;

private:
    static inline bool initialised_ = false;
};

}  // namespace KiboUtils::Interface::DebugUtils
