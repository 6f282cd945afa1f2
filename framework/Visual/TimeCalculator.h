#pragma once
// Converts distances to durations at the speed of a reference distance covered in a reference time.

#include "engine/core/Math.h"

namespace KiboUtils::Visual {

class TimeCalculator {
public:
    // Distance and time must not be 0: refused with an argument error.
    TimeCalculator(kibo::Vec3 refPoint1, kibo::Vec3 refPoint2, float time);
    TimeCalculator(float distance, float time);

    float Distance() const { return _distance; }
    float Time() const { return _time; }

    float calcTime(kibo::Vec3 point1, kibo::Vec3 point2) const;
    float calcTime(float newDistance) const;

private:
    float _distance;
    float _time;
};

}  // namespace KiboUtils::Visual
