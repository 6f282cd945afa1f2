/*
 * Gives the sprite renderer a grayscale material and drives its effect amount. onCreate() must
 * find the renderer before an intensity can have an effect. After that, update() forwards changes
 * written straight to _intensity, with oldItensity remembering the last value passed on.
 */
#include "framework/Visual/KIBOGrayscale.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"

using namespace kibo;

namespace KiboUtils::Visual {

KIBO_REGISTER_COMPONENT(KIBOGrayscale, "KIBOGrayscale")
void KIBOGrayscale::describe(TypeBuilder<KIBOGrayscale>& t) {
    t.field("_intensity", &KIBOGrayscale::_intensity)
        .method("SetGrayScale", &KIBOGrayscale::SetGrayScale)
        .method("SetColored", &KIBOGrayscale::SetColored);
}

std::shared_ptr<Material>& KIBOGrayscale::GrayScaleMaterial() {
    // The holder is allocated once and not deleted, so the reference stays valid even while other
    // static objects are destroyed. Returning a reference lets onCreate() fill it in.
    static auto* material = new std::shared_ptr<Material>();
    return *material;
}

// Does nothing until both renderer and material exist. The clamp applies to the value sent to the
// material, not to _intensity.
void KIBOGrayscale::SetEffectIntensity(float intensity) {
    SpriteRenderer* r = _renderer.get();
    if (!r || !GrayScaleMaterial()) return;
    r->material()->setFloat(kEffectAmount, std::clamp(intensity, 0.0f, 1.0f));
}

void KIBOGrayscale::setIntensity(float intensity) {
    _intensity = intensity;
    // Marks the value as already applied, otherwise update() would send it again.
    oldItensity = intensity;
    SetEffectIntensity(intensity);
}

void KIBOGrayscale::onCreate() {
    // The material is built by the first instance that finds the shader; while it is still null,
    // each new instance tries again.
    if (!GrayScaleMaterial())
        if (const Shader* shader = Shader::find(kGrayScaleShader)) GrayScaleMaterial() = std::make_shared<Material>(*shader);
    SpriteRenderer* r = getComponent<SpriteRenderer>();
    if (!r) {
        Console::warning("KIBOGrayscale on \"" + sceneObject().name() + "\" is attached to a scene object without a sprite renderer");
        return;
    }
    _renderer = Ref<SpriteRenderer>(r);
    if (GrayScaleMaterial()) {
        r->setSharedMaterial(GrayScaleMaterial());
        SetEffectIntensity(_intensity);
        oldItensity = _intensity;
    } else {
        Console::warning("Could not load KIBOGrayScale shader!!!!");
        // Without the shader the sprite is made partly transparent instead.
        r->setColor(r->color().withAlpha(0.75f));
    }
}

void KIBOGrayscale::checkContent(std::vector<std::string>& problems) const {
    if (!getComponent<SpriteRenderer>()) problems.push_back("grayscale needs a SpriteRenderer on the same object");
}

void KIBOGrayscale::update() {
    if (_intensity != oldItensity) {
        oldItensity = _intensity;
        SetEffectIntensity(_intensity);
    }
}

}  // namespace KiboUtils::Visual
