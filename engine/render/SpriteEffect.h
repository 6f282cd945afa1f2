#pragma once
// Per-pixel changes of a sprite that SDL's colour modulation cannot make: a blend toward a tint
// colour, offsets added to the colour channels (-1..1) and a blend toward gray, in that order.
// Applied on the CPU to a copy of the pixels.

#include <cstdint>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace kibo {

struct SpriteEffect {
    Color tint{1, 1, 1, 1};
    float tintAmount = 0;                // 0: no tint, 1: the tint colour (keeping the pixel's alpha)
    float red = 0, green = 0, blue = 0;  // offsets added to the channels
    float gray = 0;                      // 0: unaltered colours, 1: gray

    bool identity() const { return tintAmount <= 0 && red == 0 && green == 0 && blue == 0 && gray <= 0; }
    // Quantized so that a slowly animated effect does not make a texture per frame.
    std::uint64_t key() const;
    // A new RGBA32 surface with the effect applied (alpha unchanged); nullptr when out of memory.
    SDL_Surface* apply(const SDL_Surface& source) const;
};

// A component that changes how the sprite renderer on its object is drawn.
class SpriteEffectSource {
public:
    virtual ~SpriteEffectSource() = default;
    virtual void contribute(SpriteEffect& effect) const = 0;
};

}  // namespace kibo
