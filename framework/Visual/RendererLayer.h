#pragma once
// Keeps the renderer on the same object in a sorting layer, set again every frame when something
// else changed it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Visual {

class RendererLayer : public kibo::Component {
    KIBO_COMPONENT(RendererLayer)
public:
    std::string sortingLayer;

protected:
    void update() override;
};

class LineRendererLayer : public kibo::Component {
    KIBO_COMPONENT(LineRendererLayer)
public:
    std::string sortingLayer;

protected:
    void update() override;
};

}  // namespace KiboUtils::Visual
