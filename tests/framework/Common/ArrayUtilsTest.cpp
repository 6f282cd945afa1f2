/*
 * Checks array helpers in two groups. A shuffle records its permutation in lastOrder, and the
 * same-order variants replay that permutation on other collections, so a shuffle must come first
 * and the sizes must match. The comparison, search and text helpers are checked on small fixed
 * inputs, empty ones among them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "framework/Common/ArrayUtils.h"
#include "tests/support/TestEngine.h"

using KiboUtils::Common::ArrayUtils;

namespace {

TEST(ArrayUtilsTest, SameOrderShuffleKeepsParallelCollectionsAligned) {
    kibo::test::TestEngine engine;
    // The order is static and outlives a test, so one left by an earlier shuffle would keep the
    // next call from throwing.
    ArrayUtils::lastOrder.reset();
    std::vector<std::string> names{"a", "b", "c"};
    EXPECT_THROW(ArrayUtils::randomizeSameOrder(names), kibo::InvalidOperationError);
    std::vector<int> numbers{0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<std::string> labels{"0", "1", "2", "3", "4", "5", "6", "7"};
    ArrayUtils::randomize(numbers);
    ArrayUtils::randomizeListSameOrder(labels);
    for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(std::to_string(numbers[i]), labels[i]);
    // The remembered order has eight entries and names has three. The call must throw before it
    // moves anything, as the next line confirms.
    EXPECT_THROW(ArrayUtils::randomizeSameOrder(names), kibo::ArgumentError);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));

    std::vector<int> one{42};
    ArrayUtils::randomize(one);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(ArrayUtils::lastOrder, std::vector<int>{0});
}

TEST(ArrayUtilsTest, ComparisonsAndText) {
    // Order and repeat counts are ignored: both sides hold just the values 1 and 2.
    EXPECT_TRUE(ArrayUtils::compareArrays(std::vector<int>{1, 1, 2}, std::vector<int>{1, 2, 2}));
    EXPECT_FALSE(ArrayUtils::compareArrays(std::vector<int>{1, 3}, std::vector<int>{1, 2}));
    EXPECT_TRUE(ArrayUtils::compareArrays(std::vector<int>{}, std::vector<int>{}));
    EXPECT_FALSE(ArrayUtils::compareOrderedArrays(std::vector<int>{1, 2}, std::vector<int>{2, 1}));
    // The result follows the first list and keeps its repeats: 1 is dropped and both 3s stay.
    EXPECT_EQ(ArrayUtils::getCommonElements(std::vector<int>{3, 1, 3, 2}, std::vector<int>{3, 2}), (std::vector<int>{3, 3, 2}));
    EXPECT_TRUE(ArrayUtils::hasDuplicates(std::vector<int>{1, 2, 1}));
    EXPECT_FALSE(ArrayUtils::hasDuplicates(std::vector<int>{}));
    EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<int>{1, 2, 3}), "1,2,3");
    EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<int>{1, 2}, " | "), "1 | 2");
    EXPECT_EQ(ArrayUtils::Concat(std::vector<int>{1}, std::vector<int>{2, 3}), (std::vector<int>{1, 2, 3}));
}

}  // namespace
