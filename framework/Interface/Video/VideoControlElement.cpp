/*
 * Slides a scene element between its visible and hidden positions with a linear tween. Show and
 * Hide both go through slide, which replaces a running move and starts from wherever the element
 * is now, so a change of direction half-way does not jump. Reading and writing the position choose
 * the same coordinate kind, anchored or world, depending on whether a RectTransform is present.
 */
#include "framework/Interface/Video/VideoControlElement.h"

#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Console.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace KiboUtils::Interface::Video {

KIBO_REGISTER_COMPONENT(VideoControlElement, "VideoControlElement")

void VideoControlElement::describe(kibo::TypeBuilder<VideoControlElement>& t) {
    t.field("visiblePosition", &VideoControlElement::visiblePosition)
        .field("hiddenPosition", &VideoControlElement::hiddenPosition)
        .field("showing", &VideoControlElement::showing);
}

void VideoControlElement::Show(float speed) { slide(true, speed); }

void VideoControlElement::Hide(float speed) { slide(false, speed); }

kibo::Vec3 VideoControlElement::currentPosition() const {
    if (const auto* rect = getComponent<kibo::RectTransform>()) {
        kibo::Vec2 at = rect->anchoredPosition();
        return {at.x, at.y, 0};
    }
    return transform().position();
}

void VideoControlElement::place(kibo::Vec3 position) {
    if (auto* rect = getComponent<kibo::RectTransform>())
        rect->setAnchoredPosition({position.x, position.y});
    else
        transform().setPosition(position);
}

void VideoControlElement::slide(bool show, float speed) {
    // Set before the move begins, so a caller that compares this flag each frame does not start
    // the same slide again.
    showing = show;
    // The earlier tween has to go first, or two tweens would write the position in the same
    // frames.
    if (move_) move_->kill(false);
    move_.reset();
    try {
        timeCalculator_.emplace(visiblePosition, hiddenPosition, speed);
    } catch (const std::exception& e) {
        // When the calculator rejects its values, the element stays where it is, with the new
        // state already recorded and no tween running.
        kibo::Console::error(e.what());
        return;
    }
    kibo::Vec3 to = show ? visiblePosition : hiddenPosition;
    kibo::Vec3 from = currentPosition();
    bool ui = getComponent<kibo::RectTransform>() != nullptr;
    if (ui) {
        // Anchored positions have no depth, so a z set in the target must not add to the distance
        // that the duration is based on.
        from.z = to.z = 0;
    }
    float duration = timeCalculator_->calcTime(from, to);
    kibo::Ref<VideoControlElement> self(this);
    // The tween runs t from 0 to 1 and the position is interpolated: from x 0 to x 200, t = 0.25
    // gives x 50. The reference is checked on each step because the component may be gone by then.
    move_ = kibo::Tweens::value(0, 1, duration, [self, from, to](float t) {
        if (VideoControlElement* e = self.get()) e->place(from + (to - from) * t);
    });
    move_->setEase(kibo::Ease::Linear);
    move_->setTarget(this);
}

void VideoControlElement::onDestroy() {
    if (move_) move_->kill(false);
    move_.reset();
}

}  // namespace KiboUtils::Interface::Video
