/*
 * Checks a bag that lays its weights end to end and returns the item on which a random point
 * falls. Passing in a constant generator makes draws exact, while one test leaves the default
 * generator in place and checks frequencies instead. Drawing does not use entries up.
 */
#include "Utils/WeightedRandomBag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bag = Utils::WeightedRandomBag<std::string>;

// r is the fraction of the total weight at which the draw lands. Entries go in as listed, since
// each running total builds on the ones before it.
Bag Fixed(double r, std::vector<std::pair<std::string, double>> entries) {
    Bag bag([r] { return r; });
    for (auto& [item, weight] : entries) bag.AddEntry(item, weight);
    return bag;
}

TEST(WeightedRandomBagTest, DrawsByRunningTotal) {
    struct Case {
        const char* what;
        double r;
        std::vector<std::pair<std::string, double>> entries;
        std::string expected;
    };
    // The first entry whose running total reaches the point wins. Weights 1 and 3 total 4, so r =
    // 0.25 lands on 1 and A's total of 1 reaches it; 0.2500001 lands just past 1 and goes to B.
    const std::vector<Case> cases = {
        {"one entry, lowest draw", 0.0, {{"A", 5}}, "A"},
        {"one entry, highest draw", 0.999999, {{"A", 5}}, "A"},
        {"A 1, B 3: r exactly 1 is A", 0.25, {{"A", 1}, {"B", 3}}, "A"},
        {"A 1, B 3: r just above 1 is B", 0.2500001, {{"A", 1}, {"B", 3}}, "B"},
        {"A 1, B 3: top of range is B", 0.999, {{"A", 1}, {"B", 3}}, "B"},
        {"zero weight after others is never drawn", 0.999999, {{"A", 1}, {"Z", 0}}, "A"},
        {"zero weight first: only r = 0 draws it", 0.0, {{"Z", 0}, {"A", 1}}, "Z"},
        {"zero weight first: any r above 0 skips it", 0.000001, {{"Z", 0}, {"A", 1}}, "A"},
        {"all weights zero gives the first", 0.7, {{"A", 0}, {"B", 0}}, "A"},
        {"empty bag gives the default", 0.5, {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Fixed(c.r, c.entries).GetRandom(), c.expected) << c.what;
}

TEST(WeightedRandomBagTest, KeepsRunningTotalsAndDrawsWithoutRemoving) {
    Bag bag([] { return 0.5; });
    bag.AddEntry("A", 1);
    bag.AddEntry("B", 3);
    bag.AddEntry("C", 0.5);
    ASSERT_EQ(bag.Entries().size(), 3u);
    EXPECT_DOUBLE_EQ(bag.Entries()[0].AccumulatedWeight, 1);
    EXPECT_DOUBLE_EQ(bag.Entries()[1].AccumulatedWeight, 4);
    EXPECT_DOUBLE_EQ(bag.Entries()[2].AccumulatedWeight, 4.5);
    EXPECT_DOUBLE_EQ(bag.AccumulatedWeight(), 4.5);
    // 0.5 of 4.5 is 2.25, beyond A's total of 1 and within B's 4. The repeat shows that the first
    // draw removed nothing.
    EXPECT_EQ(bag.GetRandom(), "B");
    EXPECT_EQ(bag.GetRandom(), "B");
    EXPECT_EQ(bag.Entries().size(), 3u);
}

TEST(WeightedRandomBagTest, DefaultGeneratorDrawsInProportion) {
    Utils::WeightedRandomBag<int> bag;
    bag.AddEntry(1, 1);
    bag.AddEntry(2, 3);
    int ones = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) ones += bag.GetRandom() == 1 ? 1 : 0;
    // A quarter, with a wide margin: about 12 standard deviations.
    EXPECT_NEAR(ones / double(draws), 0.25, 0.04);
}

// For a pointer item the default result must be null, not an indeterminate value.
TEST(WeightedRandomBagTest, EmptyBagOfPointersGivesNull) {
    Utils::WeightedRandomBag<const int*> bag([] { return 0.3; });
    EXPECT_EQ(bag.GetRandom(), nullptr);
}

}  // namespace
