/*
 * Recolours a sprite's pixels into a new surface and packs the settings into a 64-bit number that
 * can identify the result. Both clamp out-of-range amounts and colours, so wild values behave like
 * the nearest limit.
 */
#include "engine/render/SpriteEffect.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace kibo {
namespace {

// Maps lo..hi onto 0..255 with rounding: for -1..1, an offset of 0 gives 128 and 1 gives 255.
std::uint64_t quantize(float v, float lo, float hi) {
    float t = (std::clamp(v, lo, hi) - lo) / (hi - lo);
    return static_cast<std::uint64_t>(t * 255.0f + 0.5f);
}

}  // namespace

std::uint64_t SpriteEffect::key() const {
    std::uint64_t k = 0;
    // Eight values of one byte each fill the key exactly, red in the top byte and tint.b in the
    // lowest; a ninth would push red out.
    for (float v : {red, green, blue}) k = k << 8 | quantize(v, -1, 1);
    for (float v : {gray, tintAmount, tint.r, tint.g, tint.b}) k = k << 8 | quantize(v, 0, 1);
    return k;
}

SDL_Surface* SpriteEffect::apply(const SDL_Surface& source) const {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, source.w, source.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    const float amount = std::clamp(gray, 0.0f, 1.0f);
    const float mix = std::clamp(tintAmount, 0.0f, 1.0f);
    const float tintRgb[3] = {std::clamp(tint.r, 0.0f, 1.0f) * 255.0f, std::clamp(tint.g, 0.0f, 1.0f) * 255.0f,
                              std::clamp(tint.b, 0.0f, 1.0f) * 255.0f};
    const float offsets[3] = {red * 255.0f, green * 255.0f, blue * 255.0f};
    for (int y = 0; y < source.h; ++y) {
        // Rows are stepped by pitch because they may be padded; the source must have four bytes
        // per pixel in RGBA order.
        const auto* in = static_cast<const Uint8*>(source.pixels) + y * source.pitch;
        auto* dst = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < source.w; ++x, in += 4, dst += 4) {
            float c[3];
            for (int i = 0; i < 3; ++i) {
                float v = static_cast<float>(in[i]);
                // A channel of 100 with tint 200 and mix 0.5 becomes 150; an offset of 0.5 then
                // adds 127.5, and 277.5 is clamped to 255.
                v += (tintRgb[i] - v) * mix;
                c[i] = std::clamp(v + offsets[i], 0.0f, 255.0f);
            }
            if (amount > 0) {
                float g = 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
                for (float& v : c) v += (g - v) * amount;
            }
            for (int i = 0; i < 3; ++i) dst[i] = static_cast<Uint8>(c[i] + 0.5f);
            dst[3] = in[3];
        }
    }
    return out;
}

}  // namespace kibo
