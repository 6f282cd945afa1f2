#pragma once

#include <climits>

#include "framework/GameUtil/RandomizerRules/IRandomizerRule.h"

namespace KiboUtils::GameUtil::RandomizerRules {

// Refuses only the number drawn just before; never runs out. Its range needs two numbers at least.
class SemiRandom : public IRandomizerRule<int> {
public:
    SemiRandom(int min_, int /*max*/) : min(min_) {}

    bool IsBlocked(int arg) const override { return arg == asked; }
    void addBlock(int arg) override { asked = lastBlock = arg; }
    void removeBlock(int /*arg*/) override { asked = min - 1; }
    int getLastBlock() const override { return lastBlock; }
    bool hasNumbersLeft() const override { return true; }
    int getNumbersLeft() const override { return INT_MAX; }
    void Reset() override { asked = min - 1; }

    int asked = 0;
    int min;
    int lastBlock = 0;
};

}  // namespace KiboUtils::GameUtil::RandomizerRules
