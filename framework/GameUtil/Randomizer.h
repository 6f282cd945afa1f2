#pragma once
// Random integers over a closed range whose repetition is governed by a rule.

#include <memory>
#include <vector>

#include "framework/GameUtil/NumberRange.h"
#include "framework/GameUtil/RandomizerRules/DefaultRandomRule.h"
#include "framework/GameUtil/RandomizerRules/IRandomizerRule.h"

namespace KiboUtils::GameUtil {

class Randomizer {
public:
    using Rule = RandomizerRules::IRandomizerRule<int>;
    using RulePtr = std::shared_ptr<Rule>;

    Randomizer(int min, int max, bool autoReset);
    Randomizer(int min, int max, RulePtr rule, bool autoReset);
    Randomizer(const NumberRange& minMax, bool autoReset) : Randomizer(minMax.min(), minMax.max(), autoReset) {}
    Randomizer(const NumberRange& minMax, RulePtr rule, bool autoReset)
        : Randomizer(minMax.min(), minMax.max(), std::move(rule), autoReset) {}
    // Draws indices of the collection: [0, size - 1].
    template <class T>
    Randomizer(const std::vector<T>& items, bool autoReset) : Randomizer(0, static_cast<int>(items.size()) - 1, autoReset) {}
    template <class T>
    Randomizer(const std::vector<T>& items, RulePtr rule, bool autoReset)
        : Randomizer(0, static_cast<int>(items.size()) - 1, std::move(rule), autoReset) {}

    template <class TRule>
    static Randomizer CreateRandomizer(int min, int max, bool autoReset) {
        return Randomizer(min, max, std::make_shared<TRule>(min, max), autoReset);
    }
    template <class TRule>
    static Randomizer CreateRandomizer(const NumberRange& minMax, bool autoReset) {
        return CreateRandomizer<TRule>(minMax.min(), minMax.max(), autoReset);
    }
    template <class TRule, class T>
    static Randomizer CreateRandomizer(const std::vector<T>& items, bool autoReset) {
        return CreateRandomizer<TRule>(0, static_cast<int>(items.size()) - 1, autoReset);
    }

    // doNotUseRules: one plain draw that the rule neither decides nor records.
    int getRandom(bool doNotUseRules = false);
    // A draw that `rule` decides and records. Throws when the randomizer's own rule has run out
    // (unless autoReset), and when every number of the range is blocked.
    int getRandom(Rule& rule);

    int Min() const { return min; }
    int Max() const { return max; }

    RulePtr randomRule;
    bool autoReset;

private:
    int drawInRange() const;
    int min;
    int max;
};

}  // namespace KiboUtils::GameUtil
