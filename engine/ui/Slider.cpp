/*
 * Keeps one number inside a range and mirrors it in the anchors of two other rectangles. Presses
 * and drags become a fraction along the element, then a value, and end in set(), which clamps,
 * stores, redraws and raises the event in that order. updateVisuals() turns the stored value back
 * into a fraction for the fill and the handle.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(Slider, "Slider")
void Slider::describe(TypeBuilder<Slider>& t) {
    t.base<Selectable>()
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("direction", &Slider::direction)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("value", &Slider::value_);
}

void Slider::onCreate() {
    value_ = clampValue(value_);
    updateVisuals();
}

// The bounds are ordered first because std::clamp needs lo <= hi and minValue may be the larger.
// NaN would pass through std::clamp unchanged, so it becomes the lower bound.
float Slider::clampValue(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    // An unchanged value raises nothing. Otherwise value and anchors are updated before the event,
    // so a handler already sees the new state.
    if (v == value_) return;
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.raise(value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::setMinValue(float v) {
    minValue = v;
    set(value_, true);
    // set() returns early when the value stays the same, yet a new bound still moves its fraction:
    // 5 in 0..10 is 0.5, in -10..10 it is 0.75.
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    maxValue = v;
    set(value_, true);
    updateVisuals();
}

void Slider::updateVisuals() {
    float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    if (RectTransform* fill = fillRect.get()) {
        float& lo = vertical ? fill->anchorMin.y : fill->anchorMin.x;
        float& hi = vertical ? fill->anchorMax.y : fill->anchorMax.x;
        // At t = 0.25 a reversed fill spans 0.75 to 1, a normal one 0 to 0.25.
        if (reversed) lo = 1 - t, hi = 1;
        else lo = 0, hi = t;
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = reversed ? 1 - t : t;
        (vertical ? handle->anchorMin.y : handle->anchorMin.x) = at;
        (vertical ? handle->anchorMax.y : handle->anchorMax.x) = at;
    }
}

void Slider::followPointer(Vec2 screen) {
    if (!isInteractable()) return;
    Canvas* canvas = Canvas::of(sceneObject());
    if (!canvas) return;
    auto r = canvas->screenRectOf(sceneObject());
    if (!r || r->width <= 0 || r->height <= 0) return;
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float t = vertical ? (screen.y - r->y) / r->height : (screen.x - r->x) / r->width;
    // A drag past the edge gives t outside 0..1, which setNormalizedValue() clamps.
    setNormalizedValue(reversed ? 1 - t : t);
}

void Slider::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    followPointer(e.position);
}

void Slider::onDrag(const PointerEventData& e) { followPointer(e.position); }

void Slider::describeState(nlohmann::json& out) const { out["value"] = value_; }

}  // namespace kibo
