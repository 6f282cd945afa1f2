#pragma once
// The main camera, kept at 16:9 whatever the screen: black bars left and right on wider screens,
// above and below on narrower ones. The aspect is applied when created and every second after.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace KiboUtils::Visual {

class KIBOCam : public kibo::Component {
    KIBO_COMPONENT(KIBOCam)
public:
    kibo::Ref<kibo::Camera> attachedCamera;
    float targetaspect = 16.0f / 9.0f;
    bool levelLoadRequested = false;

    // The last created camera of this kind (none once it is destroyed).
    static KIBOCam* Instance();
    // The pointer position in screen pixels.
    kibo::Vec2 mousePosition() const;
    void updateAspect();
    void updateAspect(int sWidth, int sHeight);
    // The normalized viewport for a screen of w x h pixels.
    static kibo::Rect letterbox(float width, float height, float targetAspect);
    void checkContent(std::vector<std::string>& problems) const override;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    kibo::Routine keepAspect();
};

}  // namespace KiboUtils::Visual
