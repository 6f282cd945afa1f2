#pragma once
// Turns the sprite on its object gray by an intensity from 0 (its colours) to 1 (gray), through
// one grayscale material shared by every instance.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace KiboUtils::Visual {

class KIBOGrayscale : public kibo::Component {
    KIBO_COMPONENT(KIBOGrayscale)
public:
    float _intensity = 1.0f;
    float oldItensity = 1.0f;
    kibo::Ref<kibo::SpriteRenderer> _renderer;
    static std::shared_ptr<kibo::Material>& GrayScaleMaterial();

    float Intensity() const { return _intensity; }
    void setIntensity(float intensity);
    void SetGrayScale() { SetEffectIntensity(1); }
    void SetColored() { SetEffectIntensity(0); }
    void SetEffectIntensity(float intensity);
    void checkContent(std::vector<std::string>& problems) const override;

protected:
    void onCreate() override;
    void update() override;
};

}  // namespace KiboUtils::Visual
