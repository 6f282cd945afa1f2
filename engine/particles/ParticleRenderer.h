#pragma once
// Draws the particles of the effect on its object as small squares of their colour, in its sorting
// layer. An effect gets one when it is created without one.

#include "engine/render/Renderer.h"

namespace kibo {

class ParticleRenderer : public Renderer {
    KIBO_COMPONENT(ParticleRenderer)
public:
    void draw(Painter& painter) override;
};

}  // namespace kibo
