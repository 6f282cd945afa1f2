#pragma once
// Demo scene: a figure that bounces and changes colour when tapped.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class TapBounce : public kibo::Component {
    KIBO_COMPONENT(TapBounce)
public:
    int taps = 0;
    void describeState(nlohmann::json& out) const override;

protected:
    void onStart() override;

private:
    kibo::Vec3 restScale{1, 1, 1};
};
