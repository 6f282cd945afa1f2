/*
 * Fits the attached camera's viewport to a fixed aspect ratio and publishes the newest instance
 * through Instance(). onCreate() finds the camera first, applies the aspect once and then starts a
 * routine that repeats this, so a resized window is picked up without an event.
 */
#include "framework/Visual/KIBOCam.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

using namespace kibo;

namespace KiboUtils::Visual {
namespace {
Ref<KIBOCam> gInstance;
}

KIBO_REGISTER_COMPONENT(KIBOCam, "KIBOCam")
void KIBOCam::describe(TypeBuilder<KIBOCam>& t) {
    t.field("attachedCamera", &KIBOCam::attachedCamera)
        .field("targetaspect", &KIBOCam::targetaspect)
        .field("levelLoadRequested", &KIBOCam::levelLoadRequested);
}

KIBOCam* KIBOCam::Instance() { return gInstance.get(); }

Vec2 KIBOCam::mousePosition() const { return Input::mousePosition(); }

Rect KIBOCam::letterbox(float width, float height, float targetAspect) {
    if (width <= 0 || height <= 0 || targetAspect <= 0) return {0, 0, 1, 1};
    float ratio = (width / height) / targetAspect;
    if (ratio >= 1) return {(1 - 1 / ratio) / 2, 0, 1 / ratio, 1};
    return {0, (1 - ratio) / 2, 1, ratio};
}

void KIBOCam::updateAspect(int sWidth, int sHeight) {
    if (Camera* c = attachedCamera.get())
        c->rect = letterbox(static_cast<float>(sWidth), static_cast<float>(sHeight), targetaspect);
}

void KIBOCam::updateAspect() {
    const Platform& p = Platform::get();
    updateAspect(p.screenWidth(), p.screenHeight());
}

void KIBOCam::checkContent(std::vector<std::string>& problems) const {
    if (!getComponent<Camera>()) problems.push_back("the main camera component needs a Camera on the same object");
}

Routine KIBOCam::keepAspect() {
    while (true) {
        co_await WaitForSeconds{1.0};
        updateAspect();
    }
}

void KIBOCam::onCreate() {
    if (Camera* c = getComponent<Camera>()) attachedCamera = Ref<Camera>(c);
    gInstance = Ref<KIBOCam>(this);
    updateAspect();
    startRoutine(keepAspect());
}

void KIBOCam::onDestroy() {
    // A newer camera may have registered meanwhile, and its entry must survive the end of an older
    // one.
    if (gInstance.get() == this) gInstance = {};
}

}  // namespace KiboUtils::Visual
