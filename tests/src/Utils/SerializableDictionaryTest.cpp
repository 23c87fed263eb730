/*
 * Pins down a dictionary that keeps its live entries apart from two optional arrays, one of keys
 * and one of values, used for storage. Saving copies the entries into the arrays. Loading rebuilds
 * the entries from the arrays and then drops the arrays, but only when both are present and
 * equally long. The JSON form carries the same two arrays, and the remaining tests cover lookups,
 * removal and bulk copying.
 */
#include "Utils/SerializableDictionary.h"
#include "Utils/SerializableDictionaryJson.h"
#include "packages/savesystem/CollectionConverters.h"
#include "packages/userprofile/SerializableDictionary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Dict = Utils::SerializableDictionary<std::string, int>;
using Entries = std::vector<std::pair<std::string, int>>;

// Flattens in enumeration order, so a comparison with Entries checks the order as well as the
// content.
Entries EntriesOf(const Dict& d) {
    Entries out;
    for (const auto& [k, v] : d) out.emplace_back(k, v);
    return out;
}

// Makes the live value type differ from the stored one: entries hold int, while the stored array
// holds IntStorage with the number in data.
struct IntStorage : Utils::SerializableDictionaryStorage<int> {};
using Wrapped = Utils::SerializableDictionary<std::string, int, IntStorage>;

// The game's and the profile's dictionaries share their code but stay apart: the save
// system writes only the profile's as a JSON object.
static_assert(!std::is_base_of_v<userprofile::SerializableDictionaryBase, Dict>);
static_assert(
    !std::is_base_of_v<Utils::SerializableDictionaryBase, userprofile::SerializableDictionary<std::string, int>>);
// Rules out Dict deriving publicly from the profile's dictionary, which would let one be passed as
// the other.
static_assert(!std::is_convertible_v<Dict*, userprofile::SerializableDictionary<std::string, int>*>);
static_assert(SaveSystem::SaveDictionary<userprofile::SerializableDictionary<std::string, int>>);
static_assert(!SaveSystem::SaveDictionary<Dict>);

TEST(SerializableDictionary, LoadingStoredArrays) {
    struct Case {
        const char* name;
        // Optional, so that a case can leave an array out altogether instead of passing an empty
        // one.
        std::optional<std::vector<std::string>> keys;
        std::optional<std::vector<int>> values;
        Entries expected;
    };
    // In the first case A takes the first place with 1 and B the second with 2; the second A then
    // overwrites the 1 with 3 without moving, which gives A 3, B 2.
    const std::vector<Case> cases{
        {"duplicate key keeps its last value", {{"A", "B", "A"}}, {{1, 2, 3}}, {{"A", 3}, {"B", 2}}},
        {"unequal arrays are ignored", {{"A", "B"}}, {{1, 2, 3}}, {}},
        {"absent keys are ignored", std::nullopt, {{1}}, {}},
        {"absent values are ignored", {{"A"}}, std::nullopt, {}},
        {"empty arrays load empty", {{}}, {{}}, {}},
        {"array order is kept", {{"z", "a", "m"}}, {{1, 2, 3}}, {{"z", 1}, {"a", 2}, {"m", 3}}},
    };
    for (const auto& c : cases) {
        Dict d;
        d.SetStoredKeys(c.keys);
        d.SetStoredValues(c.values);
        d.OnAfterDeserialize();
        EXPECT_EQ(EntriesOf(d), c.expected) << c.name;
    }
}

TEST(SerializableDictionary, IgnoredLoadKeepsLiveEntriesAndArrays) {
    Dict d;
    d.Add("kept", 7);
    d.SetStoredKeys(std::vector<std::string>{"A", "B"});
    // Two keys against one value do not match, so the load below must change neither the live
    // entry nor the arrays.
    d.SetStoredValues(std::vector<int>{1});
    d.OnAfterDeserialize();
    EXPECT_EQ(EntriesOf(d), (Entries{{"kept", 7}}));
    EXPECT_TRUE(d.StoredKeys().has_value());

    // Only the values are set again. The keys A and B are still held from the ignored load, so the
    // lengths now agree at two each.
    d.SetStoredValues(std::vector<int>{1, 2});
    d.OnAfterDeserialize();
    EXPECT_EQ(EntriesOf(d), (Entries{{"A", 1}, {"B", 2}}));  // a valid load replaces everything
    EXPECT_FALSE(d.StoredKeys().has_value());
    EXPECT_FALSE(d.StoredValues().has_value());
}

TEST(SerializableDictionary, SavingMirrorsEntriesInEnumerationOrder) {
    Dict d;
    d.OnBeforeSerialize();
    // An empty dictionary saves as arrays that are present but empty; absent ones would be ignored
    // by a later load.
    ASSERT_TRUE(d.StoredKeys() && d.StoredValues());
    EXPECT_TRUE(d.StoredKeys()->empty());
    EXPECT_TRUE(d.StoredValues()->empty());

    d.Add("b", 2);
    d.Add("a", 1);
    d.Add("c", 3);
    // Enumeration follows places, not the time of insertion: b, a, c loses its middle entry here,
    // and d then fills that gap, giving b, d, c rather than b, c, d.
    d.Remove("a");
    d.Set("d", 4);   // takes the removed entry's place
    d.Set("b", 20);  // replaced in place
    d.OnBeforeSerialize();
    EXPECT_EQ(*d.StoredKeys(), (std::vector<std::string>{"b", "d", "c"}));
    EXPECT_EQ(*d.StoredValues(), (std::vector<int>{20, 4, 3}));
    EXPECT_EQ(EntriesOf(d), (Entries{{"b", 20}, {"d", 4}, {"c", 3}}));  // live entries unchanged

    // Round trip through the arrays keeps order and values.
    Dict loaded;
    loaded.SetStoredKeys(d.StoredKeys());
    loaded.SetStoredValues(d.StoredValues());
    loaded.OnAfterDeserialize();
    EXPECT_EQ(EntriesOf(loaded), EntriesOf(d));
}

TEST(SerializableDictionary, WrappedValuesAreNewStorageOnEverySave) {
    Wrapped d;
    d.Add("x", 5);
    d.OnBeforeSerialize();
    ASSERT_EQ(d.StoredValues()->size(), 1u);
    EXPECT_EQ((*d.StoredValues())[0].data, 5);

    d.Set("x", 6);
    EXPECT_EQ((*d.StoredValues())[0].data, 5);  // the saved wrapper is a copy, not the live value
    d.OnBeforeSerialize();
    EXPECT_EQ((*d.StoredValues())[0].data, 6);

    Wrapped loaded;
    // The way back unwraps: loading reads data out of each stored element, so At returns a plain
    // 9.
    IntStorage s;
    s.data = 9;
    loaded.SetStoredKeys(std::vector<std::string>{"k"});
    loaded.SetStoredValues(std::vector<IntStorage>{s});
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded.At("k"), 9);
}

TEST(SerializableDictionary, DictionaryOperationsFailLikeADictionary) {
    Dict d;
    d.Add("a", 1);
    // A refused Add must leave the old value alone, which the next line checks; overwriting is
    // left to Set.
    EXPECT_THROW(d.Add("a", 2), std::invalid_argument);
    EXPECT_EQ(d.At("a"), 1);
    EXPECT_THROW(d.At("missing"), std::out_of_range);
    EXPECT_THROW(std::as_const(d).At("missing"), std::out_of_range);
    EXPECT_FALSE(d.Remove("missing"));

    // The dictionary holds no -1, so finding it afterwards shows that a failed lookup leaves the
    // output argument untouched.
    int value = -1;
    EXPECT_FALSE(d.TryGetValue("missing", value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(d.TryGetValue("a", value));
    EXPECT_EQ(value, 1);

    EXPECT_TRUE(d.Contains({"a", 1}));
    EXPECT_FALSE(d.Contains({"a", 2}));
    // Removal by pair needs both key and value to match. The pair type is spelled out because a
    // bare {"a", 2} could also build a std::string key from a pointer and a length.
    EXPECT_FALSE(d.Remove(std::pair<const std::string, int>{"a", 2}));
    EXPECT_TRUE(d.ContainsKey("a"));
    EXPECT_TRUE(d.Remove(std::pair<const std::string, int>{"a", 1}));
    EXPECT_EQ(d.Count(), 0u);
    EXPECT_FALSE(d.IsReadOnly());
}

TEST(SerializableDictionary, CopyFromAndConstructionFromAMap) {
    const std::map<std::string, int> source{{"a", 1}, {"b", 2}};
    Dict fromMap(source);
    EXPECT_EQ(EntriesOf(fromMap), (Entries{{"a", 1}, {"b", 2}}));

    Dict d;
    d.Add("old", 0);
    // CopyFrom replaces instead of merging, so "old" disappears. The second x turns 1 into 3 in
    // its first place, ahead of y.
    d.CopyFrom(Entries{{"x", 1}, {"y", 2}, {"x", 3}});  // later equal key wins
    EXPECT_EQ(EntriesOf(d), (Entries{{"x", 3}, {"y", 2}}));
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(d.Values(), (std::vector<int>{3, 2}));

    // Iteration gives write access to the live values, not to copies.
    for (auto& entry : d) entry.second *= 10;
    EXPECT_EQ(d.Values(), (std::vector<int>{30, 20}));
    d.Clear();
    d.Add("z", 1);
    EXPECT_EQ(EntriesOf(d), (Entries{{"z", 1}}));
}

TEST(SerializableDictionary, JsonFormIsTheTwoArrays) {
    Dict d;
    d.Add("b", 2);
    d.Add("a", 1);
    nlohmann::ordered_json json = d;
    EXPECT_EQ(json.dump(), R"({"m_Keys":["b","a"],"m_Values":[2,1]})");

    struct Case {
        const char* text;
        Entries expected;
    };
    // Unequal lengths, a missing array and a top-level value that is no object all load as an
    // empty dictionary without throwing.
    for (const auto& c : std::vector<Case>{
             {R"({"m_Keys":["A","B","A"],"m_Values":[1,2,3]})", {{"A", 3}, {"B", 2}}},
             {R"({"m_Keys":["A","B"],"m_Values":[1,2,3]})", {}},
             {R"({"m_Keys":["A"]})", {}},
             {R"([])", {}},
         })
        EXPECT_EQ(EntriesOf(nlohmann::ordered_json::parse(c.text).get<Dict>()), c.expected) << c.text;
    // A wrong element type is not forgiven like a wrong shape: the number cannot become a string
    // key, and the library's type_error reaches the caller.
    EXPECT_THROW(nlohmann::json::parse(R"({"m_Keys":[1],"m_Values":[1]})").get<Dict>(), nlohmann::json::type_error);
}

}  // namespace
