/*
 * Keeps two unequal integer ends, tests numbers against them and lists the numbers they span.
 */
#include "framework/GameUtil/NumberRange.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace KiboUtils::GameUtil {

NumberRange::NumberRange(int min, int max, std::string name) : nrMin(min), nrMax(max), name_(std::move(name)) {
    if (min == max) throw kibo::ArgumentError("Minimum and maximum cannot be equal!");
}

bool NumberRange::verify(int nr, ComparisonMethod method) const {
    switch (method) {
        // With ends 1 and 5, the four methods accept 1 to 4, 2 to 5, 2 to 4 and 1 to 5.
        case ComparisonMethod::EQ_MIN_ONLY: return nrMin <= nr && nr < nrMax;
        case ComparisonMethod::EQ_MAX_ONLY: return nrMin < nr && nr <= nrMax;
        case ComparisonMethod::EQ_NONE: return nrMin < nr && nr < nrMax;
        case ComparisonMethod::EQ: return nrMin <= nr && nr <= nrMax;
    }
    throw kibo::ArgumentError("Bad comparison method!");
}

std::vector<int> NumberRange::getArray() const {
    std::vector<int> out;
    // The counter is wider than int, so a range ending at the largest int still terminates. Ends 5
    // and 3 give 3, 4, 5.
    for (long long i = std::min(nrMin, nrMax); i <= std::max(nrMin, nrMax); ++i) out.push_back(static_cast<int>(i));
    return out;
}

std::string NumberRange::ToString() const { return "[" + std::to_string(nrMin) + "-" + std::to_string(nrMax) + "]"; }

}  // namespace KiboUtils::GameUtil
