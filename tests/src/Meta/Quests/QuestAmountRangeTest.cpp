#include "Meta/Quests/Configs/QuestAmountRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Meta::Quests::Configs::QuestAmountRange;

TEST(QuestAmountRange, DrawsWholeNumbersWithinTheBoundsAsTheyAreRead) {
    struct Case {
        float min, max;
        float low, high;          // every draw lies here
        std::set<float> reached;  // and a thousand seeded draws reach each of these
    };
    const std::vector<Case> cases = {
        {0, 7, 7, 7, {7}},  // a bound of 0: the other one, as stored
        {4, 0, 4, 4, {4}},
        {0, 0, 0, 0, {0}},
        {9, 3, 3, 9, {3, 4, 5, 6, 7, 8, 9}},  // reversed
        {-2, 5, 1, 5, {1, 2, 3, 4, 5}},       // 0 or below reads as 1
        {-2, -5, 1, 1, {1}},
        {3, 3, 3, 3, {3}},
    };
    std::mt19937 engine(20260101);
    const QuestAmountRange::RandomSource random = [&] {
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    };
    for (const auto& c : cases) {
        const QuestAmountRange range(c.min, c.max);
        std::set<float> seen;
        for (int i = 0; i < 1000; ++i) {
            const float amount = range.GetRandomAmount(random);
            ASSERT_GE(amount, c.low) << c.min << ", " << c.max;
            ASSERT_LE(amount, c.high) << c.min << ", " << c.max;
            ASSERT_EQ(amount, std::floor(amount)) << c.min << ", " << c.max;
            seen.insert(amount);
        }
        EXPECT_EQ(seen, c.reached) << c.min << ", " << c.max;
    }
}

TEST(QuestAmountRange, HalfwayDrawsGoToTheEvenNeighbourAndStayInside) {
    struct Case {
        float min, max;
        double t;
        float amount;
    };
    const std::vector<Case> cases = {
        {2, 4, 0.25, 2},                      // 2.5
        {2, 4, 0.75, 4},                      // 3.5
        {1, 2, 0.5, 2},                       // 1.5
        {2, 3, 0.5, 2},                       // 2.5
        {5, 9, -3, 5},                        // draws outside [0, 1] are clamped into it
        {5, 9, 7, 9},    {1.5f, 2.5f, 0, 2},  // 1.5 rounds to 2, inside the bounds
    };
    for (const auto& c : cases) {
        const QuestAmountRange range(c.min, c.max);
        EXPECT_EQ(range.GetRandomAmount([&] { return c.t; }), c.amount) << c.min << ".." << c.max << " at " << c.t;
    }
    // Fractional bounds so close that no whole number lies between them: the bound wins.
    EXPECT_EQ(QuestAmountRange(2.2f, 2.4f).GetRandomAmount([] { return 0.0; }), 2.2f);
}

TEST(QuestAmountRange, MinAndMaxReadReversedAndNonPositiveBounds) {
    EXPECT_EQ(QuestAmountRange(9, 3).Min(), 3);
    EXPECT_EQ(QuestAmountRange(9, 3).Max(), 9);
    EXPECT_EQ(QuestAmountRange(-2, 5).Min(), 1);
    EXPECT_EQ(QuestAmountRange(0, 0).Max(), 1);
}

}  // namespace
