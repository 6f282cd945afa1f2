#pragma once
// Scrolls its object to the left at `scrollSpeed`, jumping back every `tileSizeZ` units, so that a
// repeating background seems endless.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Visual {

class BackgroundRepeater : public kibo::Component {
    KIBO_COMPONENT(BackgroundRepeater)
public:
    float scrollSpeed = 0;
    float tileSizeZ = 0;
    kibo::Vec3 startPosition;

protected:
    void onStart() override;
    void update() override;
};

}  // namespace KiboUtils::Visual
