#pragma once
// The table of contents of the main interface.

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "framework/Interface/UI/InterfaceCanvasElement.h"

namespace KiboUtils::Interface::UI {

class CuprinsCanvas : public InterfaceCanvasElement {
    KIBO_COMPONENT(CuprinsCanvas)
public:
    static constexpr float CLOSED_DELAY = 0.1f;

    void Activate() override;
    // Hides the dialog and reports it closed a moment later.
    void closeMe() override;

    kibo::Ref<kibo::Button> closeButton;

protected:
    void onCreate() override;

private:
    bool wired = false;
};

}  // namespace KiboUtils::Interface::UI
