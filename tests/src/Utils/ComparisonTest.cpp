#include "Utils/Comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

int Sign(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

TEST(Comparison, StrictOrderReadsOnlyNegativeAsBefore) {
    const auto before = Utils::StrictOrder([](int a, int b) { return Sign(a, b); });
    EXPECT_TRUE(before(1, 2));
    EXPECT_FALSE(before(2, 1)) << "a positive answer is not \"before\"";
    EXPECT_FALSE(before(2, 2));
}

TEST(Comparison, SortByComparisonIsStableAndSurvivesNaN) {
    struct Item {
        double key;
        int order;
    };
    std::vector<Item> items{{2, 0}, {1, 1}, {2, 2}, {1, 3}, {0, 4}};
    Utils::SortByComparison(items, [](const Item& a, const Item& b) { return Sign(a.key, b.key); });
    std::vector<int> orders;
    for (const auto& i : items) orders.push_back(i.order);
    EXPECT_EQ(orders, (std::vector<int>{4, 1, 3, 0, 2}));

    // NaN compares as a tie with everything, so this is no ordering; the sort must
    // still finish inside the range and keep every element.
    std::vector<double> keys;
    for (int i = 0; i < 200; ++i) keys.push_back(i % 7 == 0 ? std::numeric_limits<double>::quiet_NaN() : 200 - i);
    Utils::SortByComparison(keys, Sign);
    EXPECT_EQ(keys.size(), 200u);
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](double k) { return std::isnan(k); }), 29);
}

}  // namespace
