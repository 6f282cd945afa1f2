#include "framework/GameUtil/Randomizer.h"

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/platform/Console.h"

namespace KiboUtils::GameUtil {

namespace {
// Random draws tried before the range is searched for a number still allowed.
constexpr int kDrawsBeforeSearch = 256;
// Ranges up to this size are searched; beyond it a draw that keeps failing gives up.
constexpr long long kLargestSearchedRange = 1 << 20;
}  // namespace

Randomizer::Randomizer(int min_, int max_, bool autoReset_)
    : Randomizer(min_, max_, std::make_shared<RandomizerRules::DefaultRandomRule>(min_, max_), autoReset_) {}

Randomizer::Randomizer(int min_, int max_, RulePtr rule, bool autoReset_)
    : randomRule(std::move(rule)), autoReset(autoReset_), min(min_), max(max_) {}

int Randomizer::drawInRange() const { return kibo::Random::range(min, max + 1); }

int Randomizer::getRandom(bool doNotUseRules) {
    if (doNotUseRules) return drawInRange();
    return getRandom(*randomRule);
}

int Randomizer::getRandom(Rule& rule) {
    if (!randomRule->hasNumbersLeft()) {
        if (!autoReset) throw kibo::InvalidOperationError("No more numbers left, should use randomRule.Reset maybe?");
        randomRule->Reset();
        kibo::Console::log("No more numbers left, auto reseting!");
    }
    int a = drawInRange();
    for (int tries = 1; rule.IsBlocked(a); ++tries) {
        if (tries < kDrawsBeforeSearch) {
            a = drawInRange();
            continue;
        }
        // The rule may report numbers left while blocking all of them: find the allowed ones.
        const long long size = static_cast<long long>(max) - min + 1;
        std::vector<int> allowed;
        if (size <= kLargestSearchedRange)
            for (long long n = min; n <= max; ++n)
                if (!rule.IsBlocked(static_cast<int>(n))) allowed.push_back(static_cast<int>(n));
        if (allowed.empty())
            throw kibo::InvalidOperationError("Every number of the range [" + std::to_string(min) + "-" + std::to_string(max) +
                                              "] is blocked, although the rule reports numbers left.");
        a = allowed[static_cast<std::size_t>(kibo::Random::range(0, static_cast<int>(allowed.size())))];
    }
    rule.addBlock(a);
    return a;
}

}  // namespace KiboUtils::GameUtil
