/*
 * Checks random draws from a number range and the rules that limit them. A Randomizer asks its
 * rule which numbers are still allowed, and drawing a number uses it up under the default rule.
 * The cases cover what happens when numbers run out, when a rule blocks everything and when the
 * range is empty. The rule and the range are then tested on their own.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Errors.h"
#include "framework/GameUtil/NumberRange.h"
#include "framework/GameUtil/Randomizer.h"
#include "framework/GameUtil/RandomizerRules/SemiRandom.h"
#include "tests/support/TestEngine.h"

using namespace KiboUtils::GameUtil;
using RandomizerRules::DefaultRandomRule;
using RandomizerRules::SemiRandom;

namespace {

class RandomizerTest : public ::testing::Test {
protected:
    kibo::test::TestEngine engine;  // the random source
};

TEST_F(RandomizerTest, DefaultRuleDrawsAPermutationThenFailsOrResets) {
    Randomizer strict(1, 3, false);
    std::set<int> drawn;
    // A set hides repeats, so holding all of 1, 2 and 3 after three draws proves that none was
    // drawn twice.
    for (int i = 0; i < 3; ++i) drawn.insert(strict.getRandom());
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
    EXPECT_THROW(
        {
            try {
                strict.getRandom();
            } catch (const kibo::InvalidOperationError& e) {
                EXPECT_STREQ(e.what(), "No more numbers left, should use randomRule.Reset maybe?");
                // Rethrown after the message check so that EXPECT_THROW can still see the
                // exception type.
                throw;
            }
        },
        kibo::InvalidOperationError);
    EXPECT_EQ(strict.randomRule->getNumbersLeft(), 0);

    Randomizer looping(1, 3, true);
    for (int i = 0; i < 3; ++i) looping.getRandom();
    int fourth = looping.getRandom();
    EXPECT_TRUE(engine.logged("No more numbers left, auto reseting!"));
    EXPECT_GE(fourth, 1);
    EXPECT_LE(fourth, 3);
    // The fourth draw first resets the rule to three numbers and then takes one, which leaves two.
    EXPECT_EQ(looping.randomRule->getNumbersLeft(), 2);
}

TEST_F(RandomizerTest, PlainDrawsIgnoreTheRule) {
    Randomizer r(1, 2, false);
    r.getRandom();
    std::set<int> seen;
    // Passing true bypasses the rule: both numbers keep appearing although one is used up, and the
    // count stays at 1. Fifty draws make missing either number extremely unlikely.
    for (int i = 0; i < 50; ++i) seen.insert(r.getRandom(true));
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    EXPECT_EQ(r.randomRule->getNumbersLeft(), 1);
}

TEST_F(RandomizerTest, EmptyCollectionHasNoNumbersLeft) {
    std::vector<int> none;
    Randomizer strict(none, false);
    // An empty collection is held as the inverted bounds 0 and -1. A strict draw throws, whereas a
    // looping one returns 0, which a caller cannot tell from a drawn zero.
    EXPECT_EQ(strict.Min(), 0);
    EXPECT_EQ(strict.Max(), -1);
    EXPECT_THROW(strict.getRandom(), kibo::InvalidOperationError);
    Randomizer looping(none, true);
    EXPECT_EQ(looping.getRandom(), 0);
}

TEST_F(RandomizerTest, SemiRandomNeverRepeatsTheLastNumberAndNeverRunsOut) {
    Randomizer r = Randomizer::CreateRandomizer<SemiRandom>(1, 4, false);
    int last = r.getRandom();
    for (int i = 0; i < 200; ++i) {
        int next = r.getRandom();
        // Only the number drawn just before is excluded, so earlier ones may return and 200 draws
        // from four numbers succeed without a reset.
        ASSERT_NE(next, last);
        last = next;
    }
    EXPECT_TRUE(r.randomRule->hasNumbersLeft());
}

TEST_F(RandomizerTest, DrawWithEveryNumberBlockedEndsWithAnError) {
    // A SemiRandom over one number: the second draw has nothing allowed, yet the rule never runs out.
    Randomizer single = Randomizer::CreateRandomizer<SemiRandom>(5, 5, false);
    EXPECT_EQ(single.getRandom(), 5);
    // hasNumbersLeft() cannot warn of this case, so the draw itself has to notice that nothing is
    // allowed instead of retrying forever.
    EXPECT_THROW(single.getRandom(), kibo::InvalidOperationError);
    // A foreign rule that has blocked the whole range.
    Randomizer r(1, 3, false);
    DefaultRandomRule other(1, 3);
    for (int n : {1, 2, 3}) other.addBlock(n);
    // The rule passed in replaces the randomizer's own for this draw; r's own rule has all three
    // numbers left.
    EXPECT_THROW(r.getRandom(other), kibo::InvalidOperationError);
    // One number left in a large range is still found.
    Randomizer wide(0, 999, false);
    DefaultRandomRule almostFull(0, 999);
    for (int n = 0; n < 1000; ++n)
        if (n != 617) almostFull.addBlock(n);
    // A random guess hits 617 once in a thousand tries, so a few blind retries would usually miss
    // it.
    EXPECT_EQ(wide.getRandom(almostFull), 617);
}

TEST(DefaultRandomRuleTest, BlocksCountOnceAndUnknownRemovalsChangeNothing) {
    DefaultRandomRule rule(1, 5);
    rule.addBlock(2);
    // The repeated block is not counted again: 5 numbers less one gives 4, not 3.
    rule.addBlock(2);
    EXPECT_EQ(rule.getNumbersLeft(), 4);
    rule.removeBlock(4);
    EXPECT_EQ(rule.getNumbersLeft(), 4);
    rule.removeBlock(2);
    EXPECT_EQ(rule.getNumbersLeft(), 5);
    // The last block is a record of the latest addBlock, so neither removeBlock nor Reset() clears
    // it.
    EXPECT_EQ(rule.getLastBlock(), 2);
    rule.addBlock(3);
    rule.Reset();
    EXPECT_EQ(rule.getNumbersLeft(), 5);
    EXPECT_EQ(rule.getLastBlock(), 3);
}

TEST(NumberRangeTest, ComparisonsArraysAndText) {
    using M = NumberRange::ComparisonMethod;
    NumberRange r(1, 10);
    struct Case {
        int nr;
        M method;
        bool accepted;
    };
    // The method decides which bounds belong to the range. For 1 to 10, EQ_MIN_ONLY accepts 1 but
    // refuses 10, and EQ_MAX_ONLY does the reverse.
    for (const Case& c : {Case{10, M::EQ_MIN_ONLY, false}, Case{1, M::EQ_MIN_ONLY, true}, Case{10, M::EQ, true},
                          Case{1, M::EQ_NONE, false}, Case{5, M::EQ_NONE, true}, Case{1, M::EQ_MAX_ONLY, false},
                          Case{10, M::EQ_MAX_ONLY, true}, Case{11, M::EQ, false}})
        EXPECT_EQ(r.verify(c.nr, c.method), c.accepted) << c.nr << " " << static_cast<int>(c.method);
    // A value outside the enum throws instead of counting as a failed comparison.
    EXPECT_THROW(r.verify(1, static_cast<M>(9)), kibo::ArgumentError);
    EXPECT_EQ(NumberRange().getArray(), (std::vector<int>{0, 1}));
    // Reversed bounds are swapped, so 5 and 2 give 2 to 5. Equal bounds are refused with an error,
    // as the last check shows.
    EXPECT_EQ(NumberRange(5, 2).getArray(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(r.ToString(), "[1-10]");
    EXPECT_EQ(r.name(), "unnamed");
    EXPECT_THROW(NumberRange(3, 3), kibo::ArgumentError);
}

}  // namespace
