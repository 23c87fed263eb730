/*
 * One test takes the dictionary through insert, replace, erase and re-insert, reading the key
 * order back by iteration after the changes.
 */
#include "packages/savesystem/OrderedDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Dict = SaveSystem::OrderedDictionary<std::string, int>;

std::vector<std::string> Keys(const Dict& d) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    return keys;
}

TEST(OrderedDictionary, KeepsInsertionOrderThroughReplaceAndErase) {
    Dict d;
    d["zeta"] = 1;
    d.insert_or_assign("alpha", 2);
    d["mid"] = 3;
    EXPECT_FALSE(d.insert_or_assign("zeta", 9).second);  // replaced in place
    EXPECT_EQ(Keys(d), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(d.at("zeta"), 9);

    // erase reports whether an entry was removed, so the repeated call on the same key gives
    // false.
    EXPECT_TRUE(d.erase("zeta"));
    EXPECT_FALSE(d.erase("zeta"));
    EXPECT_EQ(Keys(d), (std::vector<std::string>{"alpha", "mid"}));
    // The index still points at the right entries after the shift.
    EXPECT_EQ(d.at("mid"), 3);
    EXPECT_EQ(d.find("alpha")->second, 2);
    EXPECT_EQ(d.find("zeta"), d.end());
    EXPECT_THROW(d.at("zeta"), std::out_of_range);
    // operator[] on an absent key appends a zero value, so "zeta" now comes last instead of
    // regaining its old first place.
    d["zeta"];
    EXPECT_EQ(Keys(d), (std::vector<std::string>{"alpha", "mid", "zeta"}));
    EXPECT_EQ(d.at("zeta"), 0);
}

}  // namespace
