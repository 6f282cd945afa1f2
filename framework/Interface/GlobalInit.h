#pragma once
// Runs the start-up sequence from the start scene, ending with the logo video.

#include "engine/core/Component.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Interface {

class GlobalInit : public kibo::Component {
    KIBO_COMPONENT(GlobalInit)
public:
    kibo::TemplateRef loadingScreenTemplate;

    // The settings file, installed as the app's settings (once per run).
    static void installSettings();
    // The stored quality level and the three layer volumes.
    static void applyStoredSettings();

protected:
    void onCreate() override;

private:
    void OnServicesInitComplete(bool result);
    kibo::Routine DoGlobalInit();
    void openLogo();
};

// Switches the engine's analytics off before any scene loads.
class AndroidInit {
public:
    static void DisableAnalytcs();
};

}  // namespace KiboUtils::Interface
