/*
 * Maps a progress t to an eased value that is exactly 0 at the start and exactly 1 at the end.
 * Each family is written once, in one direction; the others follow by reflection, 1 - f(1 - t), or
 * by joining two half-size copies. Back and elastic curves leave 0..1 on the way, so callers must
 * not take the result as bounded.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace kibo {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;

// Four parabolas of the same steepness that meet at 1. The first reaches it at t = 1 / 2.75, about
// 0.364; the next dip to 0.75, 0.9375 and 0.984375 in ever shorter hops.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float outElastic(float t) {
    // The formula would give about 1.0005 at t = 1, so the ends are fixed by hand.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// The in-out form of an "in" curve: the first half speeds up, the second mirrors it.
template <class F>
float inOut(F in, float t) {
    // For a square curve, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 =
    // 0.875.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

}  // namespace

float evaluateEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    auto power = [](int n) { return [n](float x) { return std::pow(x, static_cast<float>(n)); }; };
    // 2^-10 is about 0.001, not 0, hence the separate case for the start.
    auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
    // Dips to about -0.1 near x = 0.42 before it rises to 1.
    auto back = [](float x) { return x * x * ((kBack + 1) * x - kBack); };
    auto elastic = [](float x) { return 1 - outElastic(1 - x); };
    auto bounce = [](float x) { return 1 - outBounce(1 - x); };
    auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return 1 - sine(1 - t);
        case Ease::InOutSine: return inOut(sine, t);
        case Ease::InQuad: return power(2)(t);
        case Ease::OutQuad: return 1 - power(2)(1 - t);
        case Ease::InOutQuad: return inOut(power(2), t);
        case Ease::InCubic: return power(3)(t);
        case Ease::OutCubic: return 1 - power(3)(1 - t);
        case Ease::InOutCubic: return inOut(power(3), t);
        case Ease::InQuart: return power(4)(t);
        case Ease::OutQuart: return 1 - power(4)(1 - t);
        case Ease::InOutQuart: return inOut(power(4), t);
        case Ease::InExpo: return expo(t);
        case Ease::OutExpo: return 1 - expo(1 - t);
        case Ease::InOutExpo: return inOut(expo, t);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return 1 - back(1 - t);
        case Ease::InOutBack: return inOut(back, t);
        case Ease::InElastic: return elastic(t);
        case Ease::OutElastic: return outElastic(t);
        case Ease::InOutElastic: return inOut(elastic, t);
        case Ease::InBounce: return bounce(t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return inOut(bounce, t);
    }
    // A value outside the enumeration ends up here and is treated as linear.
    return t;
}

}  // namespace kibo
