/*
 * Scales a reference time in proportion to distance. With 10 units in 2 seconds as the reference,
 * 25 units take 5 seconds.
 */
#include "framework/Visual/TimeCalculator.h"

#include "engine/core/Errors.h"

namespace KiboUtils::Visual {

// Delegates, so the zero check below covers points that coincide too.
TimeCalculator::TimeCalculator(kibo::Vec3 refPoint1, kibo::Vec3 refPoint2, float time)
    : TimeCalculator(kibo::Vec3::distance(refPoint1, refPoint2), time) {}

TimeCalculator::TimeCalculator(float distance, float time) : _distance(distance), _time(time) {
    // A zero distance would become the divisor in calcTime().
    if (distance == 0 || time == 0) throw kibo::ArgumentError("Distance and/or time cannot be 0");
}

float TimeCalculator::calcTime(kibo::Vec3 point1, kibo::Vec3 point2) const {
    return kibo::Vec3::distance(point1, point2) * _time / _distance;
}

float TimeCalculator::calcTime(float newDistance) const { return _time * newDistance / _distance; }

}  // namespace KiboUtils::Visual
