/*
 * Tracks the last pointer movement or held mouse button and compares its age with inputDelay on
 * every update. The result is passed to the listed elements as Show or Hide, with moveSpeed as the
 * slide time.
 */
#include "framework/Interface/Video/VideoControlsManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/Visual/KIBOCam.h"

namespace KiboUtils::Interface::Video {

KIBO_REGISTER_COMPONENT(VideoControlsManager, "VideoControlsManager")

void VideoControlsManager::describe(kibo::TypeBuilder<VideoControlsManager>& t) {
    t.field("elements", &VideoControlsManager::elements)
        .field("moveSpeed", &VideoControlsManager::moveSpeed)
        .field("inputDelay", &VideoControlsManager::inputDelay);
}

kibo::Vec3 VideoControlsManager::pointer() {
    kibo::Vec2 at = Visual::KIBOCam::Instance() ? Visual::KIBOCam::Instance()->mousePosition() : kibo::Input::mousePosition();
    return {at.x, at.y, 0};
}

void VideoControlsManager::onStart() {
    // Starting counts as input, so the panels get a full inputDelay before they first slide out.
    lastInput = kibo::Time::time();
    lastMousePosition = pointer();
}

void VideoControlsManager::update() {
    double now = kibo::Time::time();
    kibo::Vec3 at = pointer();
    bool held = kibo::Input::getMouseButton(0) || kibo::Input::getMouseButton(1) || kibo::Input::getMouseButton(2);
    if (at != lastMousePosition || held) {
        lastInput = now;
        lastMousePosition = at;
    }
    // With the default delay of 4 and the last input at 10, the panels hide once the time is past
    // 14. Holding a button renews lastInput every frame, so they stay even if the pointer is
    // still.
    bool idle = now > lastInput + inputDelay;
    for (const kibo::Ref<VideoControlElement>& ref : elements) {
        VideoControlElement* element = ref.get();
        if (!element) continue;
        // A slide starts only when the element's state differs from the wanted one; calling every
        // frame would restart the tween each time.
        if (idle && element->showing)
            element->Hide(moveSpeed);
        else if (!idle && !element->showing)
            element->Show(moveSpeed);
    }
}

}  // namespace KiboUtils::Interface::Video
