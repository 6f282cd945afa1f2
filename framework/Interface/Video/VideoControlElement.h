#pragma once
// A control panel of the video scene that slides between a visible and a hidden position. An
// interface element moves its anchored position (x and y), any other object its world position.

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "framework/Visual/TimeCalculator.h"

namespace KiboUtils::Interface::Video {

class VideoControlElement : public kibo::Component {
    KIBO_COMPONENT(VideoControlElement)
public:
    kibo::Vec3 visiblePosition;
    kibo::Vec3 hiddenPosition;
    bool showing = true;

    // `speed`: seconds for the whole distance between the two positions.
    void Show(float speed);
    void Hide(float speed);

    // The element's position as it moves: anchored position for interface elements, else world.
    kibo::Vec3 currentPosition() const;
    bool moving() const { return move_ && move_->isActive(); }

protected:
    void onDestroy() override;

private:
    void slide(bool show, float speed);
    void place(kibo::Vec3 position);

    kibo::TweenPtr move_;
    std::optional<Visual::TimeCalculator> timeCalculator_;
};

}  // namespace KiboUtils::Interface::Video
