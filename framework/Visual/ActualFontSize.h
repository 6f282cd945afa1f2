#pragma once
// Reports, every frame, the font size the interface text on its object is drawn at after best fit.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Visual {

class ActualFontSize : public kibo::Component {
    KIBO_COMPONENT(ActualFontSize)
public:
    float FontSize = 0;

protected:
    void update() override;
};

}  // namespace KiboUtils::Visual
