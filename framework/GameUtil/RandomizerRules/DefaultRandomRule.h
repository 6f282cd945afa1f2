/*
 * Blocks a number once it has been recorded and reports none left when the count reaches zero.
 */
#pragma once

#include <vector>

#include "framework/GameUtil/RandomizerRules/IRandomizerRule.h"

namespace KiboUtils::GameUtil::RandomizerRules {

// Never repeats a number until every number of the range has been drawn.
class DefaultRandomRule : public IRandomizerRule<int> {
public:
    // Both ends count: 3 to 7 gives 7 - 3 + 1 = 5 numbers.
    DefaultRandomRule(int min, int max) : nrLeft(max - min + 1), initialNrLeft(max - min + 1) {}

    bool IsBlocked(int arg) const override;
    void addBlock(int arg) override;
    void removeBlock(int arg) override;
    int getLastBlock() const override { return lastBlock; }
    bool hasNumbersLeft() const override { return nrLeft > 0; }
    int getNumbersLeft() const override { return nrLeft; }
    void Reset() override;

    std::vector<int> asked;
    int nrLeft;
    int initialNrLeft;
    // Reset leaves it alone, so the last number stays known across a refill.
    int lastBlock = 0;
};

}  // namespace KiboUtils::GameUtil::RandomizerRules
