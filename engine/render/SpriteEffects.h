#pragma once
// Colour effects for the sprite renderer on the same object:
//   SpriteTintEffect       blends the picture toward `tintColor` by `amount`;
//   SpriteRGBTintEffect    adds the red, green and blue of `tintColor` (each -1..1) to the channels;
//   SpriteGrayscaleEffect  blends toward gray by `amount`.

#include "engine/core/Colorable.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteEffect.h"

namespace kibo {

class SpriteTintEffect : public Component, public SpriteEffectSource, public Colorable {
    KIBO_COMPONENT(SpriteTintEffect)
public:
    Color tintColor = Color::white();
    float amount = 1;
    Color color() const override { return tintColor; }
    void setColor(Color c) override { tintColor = c; }
    void contribute(SpriteEffect& e) const override;
};

class SpriteRGBTintEffect : public Component, public SpriteEffectSource, public Colorable {
    KIBO_COMPONENT(SpriteRGBTintEffect)
public:
    Color tintColor{0, 0, 0, 1};
    Color color() const override { return tintColor; }
    void setColor(Color c) override { tintColor = c; }
    void contribute(SpriteEffect& e) const override;
};

class SpriteGrayscaleEffect : public Component, public SpriteEffectSource {
    KIBO_COMPONENT(SpriteGrayscaleEffect)
public:
    float amount = 1;
    void contribute(SpriteEffect& e) const override;
};

}  // namespace kibo
