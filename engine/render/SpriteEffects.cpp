/*
 * Three components that fold their settings into one SpriteEffect as it is passed from one to the
 * next. They combine differently: a tint replaces an earlier tint, channel offsets add up, and the
 * stronger gray wins.
 */
#include "engine/render/SpriteEffects.h"

#include <algorithm>

namespace kibo {

KIBO_REGISTER_COMPONENT(SpriteTintEffect, "SpriteTintEffect")
void SpriteTintEffect::describe(TypeBuilder<SpriteTintEffect>& t) {
    t.field("tintColor", &SpriteTintEffect::tintColor).field("amount", &SpriteTintEffect::amount);
}
void SpriteTintEffect::contribute(SpriteEffect& e) const {
    e.tint = tintColor;
    // The colour's alpha scales the strength: amount 0.5 with alpha 0.5 blends by 0.25.
    e.tintAmount = std::clamp(amount * tintColor.a, 0.0f, 1.0f);
}

KIBO_REGISTER_COMPONENT(SpriteRGBTintEffect, "SpriteRGBTintEffect")
void SpriteRGBTintEffect::describe(TypeBuilder<SpriteRGBTintEffect>& t) {
    t.field("tintColor", &SpriteRGBTintEffect::tintColor);
}
void SpriteRGBTintEffect::contribute(SpriteEffect& e) const {
    e.red += tintColor.r;
    e.green += tintColor.g;
    e.blue += tintColor.b;
}

KIBO_REGISTER_COMPONENT(SpriteGrayscaleEffect, "SpriteGrayscaleEffect")
void SpriteGrayscaleEffect::describe(TypeBuilder<SpriteGrayscaleEffect>& t) {
    t.field("amount", &SpriteGrayscaleEffect::amount);
}
// Two effects of 0.5 stay at 0.5 rather than stacking.
void SpriteGrayscaleEffect::contribute(SpriteEffect& e) const { e.gray = std::max(e.gray, std::clamp(amount, 0.0f, 1.0f)); }

}  // namespace kibo
