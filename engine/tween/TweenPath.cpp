/*
 * Measures a curve through points so that a fraction of its length can be turned back into a spot
 * on it. The constructor samples each stretch in equal parameter steps and adds up the straight
 * distances between samples. pointAt searches those running sums for the piece that holds the
 * wanted length, then evaluates the curve inside it.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace kibo {

TweenPath::TweenPath(std::vector<Vec3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type), resolution_(std::max(1, resolution)) {
    if (points_.size() < 2) return;
    // One piece measures a straight stretch exactly, and lerp already moves evenly along it.
    if (type_ == PathType::Linear) resolution_ = 1;
    Vec3 last = points_.front();
    for (std::size_t s = 0; s + 1 < points_.size(); ++s)
        for (int i = 1; i <= resolution_; ++i) {
            Vec3 p = evaluate(s, static_cast<float>(i) / static_cast<float>(resolution_));
            total_ += Vec3::distance(last, p);
            cumulative_.push_back(total_);
            last = p;
        }
}

Vec3 TweenPath::evaluate(std::size_t s, float t) const {
    const Vec3& p1 = points_[s];
    const Vec3& p2 = points_[s + 1];
    if (type_ == PathType::Linear) return Vec3::lerp(p1, p2, t);
    // The ends continue the first and last stretch in a straight line.
    Vec3 p0 = s > 0 ? points_[s - 1] : p1 * 2 - p2;
    Vec3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 * 2 - p1;
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

Vec3 TweenPath::pointAt(float fraction) const {
    if (points_.empty()) return {};
    if (points_.size() == 1 || total_ <= 0) return points_.front();
    float f = std::clamp(fraction, 0.0f, 1.0f);
    float want = f * total_;
    auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), want);
    if (it == cumulative_.end()) return points_.back();
    std::size_t piece = static_cast<std::size_t>(it - cumulative_.begin());
    float before = piece == 0 ? 0.0f : cumulative_[piece - 1];
    float within = *it > before ? (want - before) / (*it - before) : 0.0f;
    // Pieces are numbered across all stretches: with resolution 10, piece 23 is step 3 of stretch
    // 2, and halfway through it the curve is evaluated at 0.35.
    std::size_t segment = piece / static_cast<std::size_t>(resolution_);
    float step = static_cast<float>(piece % static_cast<std::size_t>(resolution_));
    return evaluate(segment, (step + within) / static_cast<float>(resolution_));
}

}  // namespace kibo
