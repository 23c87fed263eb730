/*
 * Pins down how a mined total is divided among a planet's items, and how share and level lookups
 * round and clamp. The planets are built in memory, so no content is loaded. The split accepts a
 * picker that chooses among tied largest shares; the tests pass a fixed one where the result has
 * to be repeatable.
 */
#include "Meta/IdleResourceMining/Extensions/IdleResourceMiningExtensions.h"

#include "Meta/IdleResourceMining/Configs/IdlePlanetMiningData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Meta::IdleResourceMining::Configs::IdleMiningItemsPercentageData;
using Meta::IdleResourceMining::Configs::IdlePlanetMiningData;
using Meta::IdleResourceMining::Extensions::IdleResourceMiningExtensions;
using Counts = IdleResourceMiningExtensions::ItemsCount;

IdlePlanetMiningData Shares(std::vector<IdleMiningItemsPercentageData> shares) {
    IdlePlanetMiningData data("p_1", 10);
    data.itemsPercentages = std::move(shares);
    return data;
}

// Takes the first candidate whatever their number, which makes the split deterministic.
size_t First(size_t) { return 0; }

// For 7 over 0.5, 0.3 and 0.2 the raw parts are 3.5, 2.1 and 1.4, truncated to 3, 2 and 1. That
// makes 6, and the missing 1 goes to the largest share, giving 4, 2 and 1.
TEST(IdleMiningSplit, SharesAreTruncatedAndTheRemainderGoesToTheLargest) {
    const struct {
        const char* name;
        std::vector<IdleMiningItemsPercentageData> shares;
        double total;
        Counts expected;
    } cases[] = {
        {"7 over halves, thirds and fifths",
         {{"a", 0.5f}, {"b", 0.3f}, {"c", 0.2f}},
         7,
         {{"a", 4}, {"b", 2}, {"c", 1}}},
        {"a share rounding to 0 stays", {{"a", 0.9f}, {"b", 0.1f}}, 5, {{"a", 5}, {"b", 0}}},
        {"the largest comes last", {{"a", 0.2f}, {"b", 0.8f}}, 3, {{"a", 0}, {"b", 3}}},
        {"shares are rounded to 2 decimals", {{"a", 0.504f}, {"b", 0.496f}}, 100, {{"a", 50}, {"b", 50}}},
        // 0.7 as a float is just below 0.7, so each share truncates to 6.
        {"shares above the whole take nothing back", {{"a", 0.7f}, {"b", 0.7f}}, 10, {{"a", 6}, {"b", 6}}},
        {"past 32 bits", {{"a", 0.5f}, {"b", 0.5f}}, 1e10 + 1, {{"a", 5e9 + 1}, {"b", 5e9}}},
        {"nothing", {{"a", 1.f}}, 0, {{"a", 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdleResourceMiningExtensions::ItemsCountData(Shares(c.shares), c.total, First), c.expected) << c.name;
}

TEST(IdleMiningSplit, TiedLargestSharesDrawTheRemainder) {
    const auto planet = Shares({{"a", 0.4f}, {"b", 0.2f}, {"c", 0.4f}});
    std::vector<size_t> offered;
    // 6 over 0.4, 0.2 and 0.4 truncates to 2, 1 and 2, which leaves 1. The picker is told how many
    // items tie and returns an index among them: index 1 of a and c is c.
    const auto second = IdleResourceMiningExtensions::ItemsCountData(planet, 6, [&](size_t count) {
        offered.push_back(count);
        return size_t{1};
    });
    EXPECT_EQ(offered, std::vector<size_t>{2}) << "the two 0.4 items";
    EXPECT_EQ(second, (Counts{{"a", 2}, {"b", 1}, {"c", 3}}));
    std::set<std::string> winners;
    // Without a picker the split draws by itself. A count of 3 marks the winner, and 64 draws make
    // it very unlikely that one of the tied items never wins.
    for (int i = 0; i < 64; ++i)
        for (const auto& [id, count] : IdleResourceMiningExtensions::ItemsCountData(planet, 6))
            if (count == 3) winners.insert(id);
    EXPECT_EQ(winners, (std::set<std::string>{"a", "c"}));
}

TEST(IdleMiningShares, PercentagesRoundTiesToEven) {
    // 0.125 is exact in binary, so 12.5 hundredths is a true tie and goes to the even 12, not to
    // 13.
    EXPECT_FLOAT_EQ((IdleMiningItemsPercentageData{"a", 0.125f}).Percentage(), 0.12f);
    EXPECT_FLOAT_EQ((IdleMiningItemsPercentageData{"a", 0.3333f}).PercentageTo100(), 33.f);
    EXPECT_FLOAT_EQ((IdleMiningItemsPercentageData{"a", 0.25f}).PercentageTo100(), 25.f);
}

TEST(IdleMiningLevels, TheNextCostIsZeroAtTheLastLevel) {
    IdlePlanetMiningData data("p_1", 10);
    data.miningLevels = {{3, 0}, {6, 100}, {9, 300}};
    // An out parameter; starting at -1 shows that the call really writes it, also when the result
    // is 0.
    double next = -1;
    EXPECT_EQ(data.GetLevelInfo(0, next).resourcesPerTime, 3);
    EXPECT_EQ(next, 100);
    EXPECT_EQ(data.GetLevelInfo(2, next).resourcesPerTime, 9);
    EXPECT_EQ(next, 0);
    EXPECT_EQ(data.GetLevelInfo(7, next).resourcesPerTime, 9) << "a level past the table reads as the last";
}

}  // namespace
