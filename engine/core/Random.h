#pragma once
// The uniform random generator of the game. Seeded once per run: a headless run with the same seed
// and the same input draws the same numbers.

#include <cstdint>

namespace kibo {

class Random {
public:
    static void seed(std::uint64_t seed);
    // An integer in [minInclusive, maxExclusive); min when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float value();
};

// The generator itself (xoshiro256**), also usable on its own.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t next();
    int range(int minInclusive, int maxExclusive);
    double unit();  // [0, 1)

private:
    std::uint64_t s_[4];
};

}  // namespace kibo
