/*
 * Checks a randomizer whose state is static: seeding it fixes the draws that follow, so each test
 * sets a seed first to stay repeatable whatever ran before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Ecs/Utils/Randomizer.h"

namespace {

using Ecs::Utils::Randomizer;

constexpr int kDraws = 20000;

TEST(Randomizer, ChancesAtAndBeyondTheEndsAlwaysOrNeverPass) {
    Randomizer::SetSeed(7);
    struct Case {
        float chance;
        bool expected;
    };
    // Chances of 1 or more must pass on each draw and negative ones must fail. NaN fails as well,
    // since ordered comparisons with it are false.
    const Case cases[] = {
        {1.f, true},
        {1.5f, true},
        {std::numeric_limits<float>::infinity(), true},
        {-0.1f, false},
        {std::numeric_limits<float>::quiet_NaN(), false},
    };
    for (const Case& c : cases)
        for (int i = 0; i < kDraws; ++i) ASSERT_EQ(Randomizer::TryChance(c.chance), c.expected) << c.chance;
}

TEST(Randomizer, DrawsStayInTheClosedUnitRangeAndFollowTheChance) {
    Randomizer::SetSeed(11);
    // The tolerance admits 4400 to 5600 passes out of 20000; the standard deviation at a chance of
    // 0.25 is about 61.
    int passed = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float draw = Randomizer::GetChance();
        ASSERT_GE(draw, 0.f);
        ASSERT_LE(draw, 1.f);
        if (Randomizer::TryChance(0.25f)) ++passed;
    }
    // Far outside any plausible spread of a fair 25 % draw.
    EXPECT_NEAR(static_cast<double>(passed) / kDraws, 0.25, 0.03);
}

TEST(Randomizer, TheSameSeedReplaysTheSameDraws) {
    Randomizer::SetSeed(3);
    const float a = Randomizer::GetChance(), b = Randomizer::GetChance();
    // Setting the same seed again restarts the sequence from its first draw.
    Randomizer::SetSeed(3);
    EXPECT_EQ(Randomizer::GetChance(), a);
    EXPECT_EQ(Randomizer::GetChance(), b);
}

}  // namespace
