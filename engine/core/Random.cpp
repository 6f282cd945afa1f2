/*
 * Expands one seed into four words of state, steps that state to draw 64-bit numbers, and scales
 * these to integers and floats. The static functions share the engine's single generator, so an
 * extra draw anywhere shifts the results of later ones.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace kibo {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void RandomGenerator::reseed(std::uint64_t seed) {
    // splitmix advances seed on each pass, so the four words differ even for seed 0. An all-zero
    // state would make next() return zero forever.
    for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t RandomGenerator::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int RandomGenerator::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting: from -2000000000 to 2000000000 the span is 4000000000, too large
    // for an int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(next() % span));
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so 1.0 is never
// reached.
double RandomGenerator::unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

void Random::seed(std::uint64_t seed) { Engine::get().random().reseed(seed); }
int Random::range(int minInclusive, int maxExclusive) { return Engine::get().random().range(minInclusive, maxExclusive); }
float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + static_cast<float>(Engine::get().random().unit()) * (maxInclusive - minInclusive);
}
float Random::value() { return static_cast<float>(Engine::get().random().unit()); }

}  // namespace kibo
