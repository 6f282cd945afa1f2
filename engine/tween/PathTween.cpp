/*
 * Walks a transform along a path that is built only when the tween begins, because the path's
 * first point is the transform's position at that moment. Each step sets the position and, with
 * look-ahead on, the rotation.
 */
#include "engine/tween/PathTween.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace kibo {

PathTween::PathTween(Transform& transform, std::vector<Vec3> points, float duration, PathOptions options)
    : Tween(duration, &transform, transform.sceneObject().weak_from_this(), &transform.sceneObject()),
      transform_(transform),
      waypoints_(std::move(points)),
      options_(options) {}

PathTween& PathTween::setLookAhead(float lookAhead) {
    options_.lookAhead = lookAhead;
    return *this;
}

void PathTween::begin() {
    std::vector<Vec3> all{transform_.position()};
    all.insert(all.end(), waypoints_.begin(), waypoints_.end());
    path_ = TweenPath(std::move(all), options_.type, options_.resolution);
}

Vec3 PathTween::pathPoint(float fraction) {
    forceInit();
    return path_.pointAt(fraction);
}

void PathTween::apply(float t) {
    Vec3 here = path_.pointAt(t);
    transform_.setPosition(here);
    if (options_.mode != PathMode::TopDown2D || options_.lookAhead < 0) return;
    Vec3 from = here, to = path_.pointAt(t + options_.lookAhead);
    // Past the end the look-ahead point would stay at the last point and the direction would
    // shrink to nothing. With 0.1 ahead, a t above 0.9 faces from 0.9 to 1.
    if (t + options_.lookAhead > 1) {
        from = path_.pointAt(1 - options_.lookAhead);
        to = path_.pointAt(1);
    }
    Vec2 d = (to - from).xy();
    if (d.length() > 1e-6f) transform_.setRotation(std::atan2(d.y, d.x) * kRadToDeg);
}

}  // namespace kibo
