/*
 * Declares the per-scene readiness flag, the routine that waits for it and the two timing
 * settings.
 */
#pragma once
// Holds the loading screen until the scene says it has finished initialising.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Interface::Navigation {

class SceneInitMonitor : public kibo::Component {
    KIBO_COMPONENT(SceneInitMonitor)
public:
    static SceneInitMonitor* Instance;

    bool IsInitDone() const { return _IsInitDone; }
    void InitDone() { _IsInitDone = true; }
    kibo::Routine WaitForInitDone(float timeout);
    void SetTimeout(float timeout);

    kibo::Event<> TimedOut;

    // Seconds, with zero meaning unused. At most one of the two may be non-zero when the component
    // is created, and neither may be negative.
    float FixedDelay = 0;
    float Timeout = 0;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    kibo::Routine fixedDelayRoutine();
    bool _IsInitDone = false;
};

}  // namespace KiboUtils::Interface::Navigation
