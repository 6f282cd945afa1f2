/*
 * Turns a percentage into a local scale along one axis, relative to the scale the object had at
 * creation. Setters only store the value; update() validates it and touches the transform when it
 * has changed.
 */
#include "framework/Visual/ScalingBar.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Transform.h"

using namespace kibo;

namespace KiboUtils::Visual {

KIBO_REGISTER_COMPONENT(ScalingBar, "ScalingBar")
void ScalingBar::describe(TypeBuilder<ScalingBar>& t) {
    t.field("_precentage", &ScalingBar::_precentage).field("scaleType", &ScalingBar::scaleType);
}

void ScalingBar::setPrecentage(float value) { _precentage = std::clamp(value, 0.0f, 100.0f); }

float ScalingBar::calculatePrecentage(long current, long total) {
    // Converting before multiplying avoids integer division and overflow of long: 1 of 3 gives
    // about 33.3.
    return static_cast<float>(current) * 100.0f / static_cast<float>(total);
}

float ScalingBar::calculatePrecentage(float current, float total) { return current * 100.0f / total; }

void ScalingBar::onCreate() {
    Vec3 s = transform().localScale();
    originalScale[ScaleOn::X] = s.x;
    originalScale[ScaleOn::Y] = s.y;
}

void ScalingBar::update() {
    // The negated form also catches NaN, for which both comparisons are false.
    if (!(_precentage >= 0 && _precentage <= 100))
        throw ArgumentOutOfRangeError("The percentage must lie between 0 and 100 (got " + std::to_string(_precentage) + ")",
                                      "precentage");
    if (_precentage == oldPrecentage) return;
    oldPrecentage = _precentage;
    Vec3 s = transform().localScale();
    // Working from the original scale keeps changes from compounding: 25 percent of an original 2
    // is 0.5, whatever was shown before.
    float scaled = _precentage * originalScale[scaleType] / 100.0f;
    (scaleType == ScaleOn::X ? s.x : s.y) = scaled;
    transform().setLocalScale(s);
}

}  // namespace KiboUtils::Visual
