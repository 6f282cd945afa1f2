#pragma once
// A value from `minValue` to `maxValue` set by pressing and dragging along the element. The fill
// element's right (or top) anchor and the handle's anchors follow the value.

#include "engine/core/Event.h"
#include "engine/core/FieldCodecs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace kibo {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

template <>
struct EnumNames<SliderDirection> {
    static constexpr std::pair<SliderDirection, const char*> names[] = {{SliderDirection::LeftToRight, "LeftToRight"},
                                                                        {SliderDirection::RightToLeft, "RightToLeft"},
                                                                        {SliderDirection::BottomToTop, "BottomToTop"},
                                                                        {SliderDirection::TopToBottom, "TopToBottom"}};
};

class Slider : public Selectable {
    KIBO_COMPONENT(Slider)
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); raises onValueChanged when it changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);
    void setMinValue(float v);
    void setMaxValue(float v);

    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void describeState(nlohmann::json& out) const override;

protected:
    void onCreate() override;

private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    void followPointer(Vec2 screen);
    float value_ = 0;
};

}  // namespace kibo
