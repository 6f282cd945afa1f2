/*
 * Draws each live particle of the ParticleSystem on the same object as a filled square centred on
 * its position, and nothing if there is no such component.
 */
#include "engine/particles/ParticleRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Painter.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(ParticleRenderer, "ParticleRenderer")

void ParticleRenderer::describe(TypeBuilder<ParticleRenderer>& t) { t.base<Renderer>(); }

void ParticleRenderer::draw(Painter& painter) {
    const ParticleSystem* effect = sceneObject().getComponent<ParticleSystem>();
    if (!effect) return;
    float ppu = painter.pixelsPerUnit();
    for (const Particle& p : effect->particles()) {
        SDL_FPoint centre = painter.toTarget(p.position);
        // At least one pixel wide, so tiny particles stay visible: size 0.01 at 50 pixels per unit
        // would be 0.5.
        float side = std::max(1.0f, p.size * ppu);
        // Flips y to count from the bottom edge.
        Vec2 screen{centre.x, static_cast<float>(painter.height()) - centre.y};
        painter.fillScreenRect({screen.x - side / 2, screen.y - side / 2, side, side}, p.color);
    }
}

}  // namespace kibo
