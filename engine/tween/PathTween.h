#pragma once
// Moves a transform along a path that starts where the transform is when the tween begins and goes
// through the given points. In the top-down 2D mode with a look-ahead, the object turns about z so
// that its x axis points at the spot a fraction `lookAhead` further along the path.

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace kibo {

class Transform;

enum class PathMode { Ignore = 0, TopDown2D = 1 };

struct PathOptions {
    PathType type = PathType::CatmullRom;
    PathMode mode = PathMode::TopDown2D;
    int resolution = 10;
    // Negative: the object keeps its rotation.
    float lookAhead = -1;
};

class PathTween : public Tween {
public:
    PathTween(Transform& transform, std::vector<Vec3> points, float duration, PathOptions options);

    PathTween& setLookAhead(float lookAhead);
    const PathOptions& options() const { return options_; }
    // The point a fraction of the way along; takes the starting position first if the tween has not
    // begun yet.
    Vec3 pathPoint(float fraction);
    const TweenPath& path() const { return path_; }

protected:
    void begin() override;
    void apply(float t) override;

private:
    Transform& transform_;
    std::vector<Vec3> waypoints_;
    PathOptions options_;
    TweenPath path_;
};

}  // namespace kibo
