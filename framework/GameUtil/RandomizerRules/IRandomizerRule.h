#pragma once

namespace KiboUtils::GameUtil::RandomizerRules {

// Which numbers a randomizer may draw now. Every rule type can be built from (min, max).
template <class T>
class IRandomizerRule {
public:
    virtual ~IRandomizerRule() = default;
    virtual bool IsBlocked(T arg) const = 0;
    virtual void addBlock(T arg) = 0;
    virtual void removeBlock(T arg) = 0;
    virtual T getLastBlock() const = 0;
    virtual bool hasNumbersLeft() const = 0;
    virtual int getNumbersLeft() const = 0;
    virtual void Reset() = 0;
};

}  // namespace KiboUtils::GameUtil::RandomizerRules
