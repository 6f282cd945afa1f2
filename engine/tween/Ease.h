/*
 * Lists the easing curves a tween can choose from, declares the function that evaluates one, and
 * gives each curve a text name. The table pairs every enumerator with a string spelled the same
 * way.
 */
#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0 and 1 at 1; some overshoot between).

#include <utility>

#include "engine/core/FieldCodecs.h"

namespace kibo {

enum class Ease {
    // The other values count up from here: InSine is 1 and InOutBounce is 24. A curve inserted in
    // the middle renumbers those after it.
    Linear = 0,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

float evaluateEase(Ease ease, float t);

template <>
struct EnumNames<Ease> {
    // The compiler does not compare this table with the enum, so a new curve needs its row added
    // here by hand.
    static constexpr std::pair<Ease, const char*> names[] = {
        {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
        {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
        {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
        {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},       {Ease::OutQuart, "OutQuart"},
        {Ease::InOutQuart, "InOutQuart"}, {Ease::InExpo, "InExpo"},         {Ease::OutExpo, "OutExpo"},
        {Ease::InOutExpo, "InOutExpo"},   {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
        {Ease::InOutBack, "InOutBack"},   {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"},
        {Ease::InOutElastic, "InOutElastic"}, {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"},
        {Ease::InOutBounce, "InOutBounce"},
    };
};

}  // namespace kibo
