#pragma once
// A curve through points, walked at constant speed: `pointAt(f)` is the point a fraction f of the way
// along its length. Catmull-Rom curves pass through every point; `resolution` is the number of pieces
// each stretch between two points is measured in (more is closer to constant speed).

#include <vector>

#include "engine/core/Math.h"

namespace kibo {

enum class PathType { Linear = 0, CatmullRom = 1 };

class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vec3> points, PathType type, int resolution);

    const std::vector<Vec3>& points() const { return points_; }
    float length() const { return total_; }
    // f is clamped to 0..1; a path of one point is that point, an empty one the origin.
    Vec3 pointAt(float fraction) const;

private:
    Vec3 evaluate(std::size_t segment, float t) const;

    std::vector<Vec3> points_;
    PathType type_ = PathType::CatmullRom;
    int resolution_ = 10;
    // Length walked at the end of each measured piece, over all stretches.
    std::vector<float> cumulative_;
    float total_ = 0;
};

}  // namespace kibo
