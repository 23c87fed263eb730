/*
 * Checks how ToInt turns doubles into 32-bit integers: truncation towards zero inside the range,
 * fixed results outside it.
 */
#include "Meta/Shop/Extensions/ShopExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Meta::Shop::Extensions::ShopExtensions;

TEST(ShopExtensions, ToIntTruncatesAndGivesADefinedValueOutsideTheIntRange) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr int32_t low = std::numeric_limits<int32_t>::min();
    constexpr int32_t high = std::numeric_limits<int32_t>::max();
    // Finite overflow goes to the nearer limit, but both infinities give the lowest value and NaN
    // gives 0.
    const struct {
        double value;
        int32_t expected;
    } cases[] = {
        {12.9, 12},  {-12.9, -12},      {0.0, 0},    {2147483647.0, high}, {-2147483648.0, low}, {inf, low},
        {-inf, low}, {std::nan(""), 0}, {3e9, high}, {-3e9, low},          {1e300, high},        {2147483647.5, high},
    };
    for (const auto& c : cases) EXPECT_EQ(ShopExtensions::ToInt(c.value), c.expected) << c.value;
}

}  // namespace
