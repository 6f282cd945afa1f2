#pragma once
// Slides the video scene's control panels out while the viewer leaves the pointer alone, and back
// in at the next movement or button hold.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Interface/Video/VideoControlElement.h"

namespace KiboUtils::Interface::Video {

class VideoControlsManager : public kibo::Component {
    KIBO_COMPONENT(VideoControlsManager)
public:
    std::vector<kibo::Ref<VideoControlElement>> elements;
    float moveSpeed = 0.5f;
    float inputDelay = 4.0f;
    double lastInput = 0;
    kibo::Vec3 lastMousePosition;

protected:
    void onStart() override;
    void update() override;

private:
    static kibo::Vec3 pointer();
};

}  // namespace KiboUtils::Interface::Video
