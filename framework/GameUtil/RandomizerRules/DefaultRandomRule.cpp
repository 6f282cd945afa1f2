/*
 * Keeps the numbers already drawn in a list beside a count of those still free, so blocking and
 * unblocking have to change both together.
 */
#include "framework/GameUtil/RandomizerRules/DefaultRandomRule.h"

#include <algorithm>

namespace KiboUtils::GameUtil::RandomizerRules {

bool DefaultRandomRule::IsBlocked(int arg) const { return std::find(asked.begin(), asked.end(), arg) != asked.end(); }

void DefaultRandomRule::addBlock(int arg) {
    // A second block of the same number would lower the count twice.
    if (IsBlocked(arg)) return;
    asked.push_back(arg);
    lastBlock = arg;
    --nrLeft;
}

void DefaultRandomRule::removeBlock(int arg) {
    auto it = std::find(asked.begin(), asked.end(), arg);
    if (it == asked.end()) return;
    asked.erase(it);
    ++nrLeft;
}

void DefaultRandomRule::Reset() {
    asked.clear();
    nrLeft = initialNrLeft;
}

}  // namespace KiboUtils::GameUtil::RandomizerRules
