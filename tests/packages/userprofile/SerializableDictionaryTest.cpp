/*
 * Checks a dictionary that keeps its entries in a live map and can mirror them into two parallel
 * arrays of keys and values. OnBeforeSerialize fills the arrays from the map, and
 * OnAfterDeserialize rebuilds the map from them. The JSON converter goes another way and writes
 * the entries as members of one object. Enumeration order matters throughout, so results are
 * compared as ordered lists.
 */
#include "packages/savesystem/Converters.h"
#include "packages/savesystem/TypeRegistry.h"
#include "packages/userprofile/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace UserProfileTests {
namespace {

using Amounts = userprofile::SerializableDictionary<std::string, double>;

// A storage type that wraps each value, so the mirrored array holds objects with a data member
// instead of bare doubles.
struct WrappedAmount : userprofile::SerializableDictionaryStorage<double> {};
using WrappedAmounts = userprofile::SerializableDictionary<std::string, double, WrappedAmount>;

std::vector<std::pair<std::string, double>> Entries(const Amounts& d) {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& [k, v] : d) out.emplace_back(k, v);
    return out;
}

// The keys go in as b, a, c and must come out that way, not sorted; each value keeps the index of
// its key.
TEST(ProfileSerializableDictionary, BeforeSerializeMirrorsEntriesInEnumerationOrder) {
    WrappedAmounts d;
    d.Set("b", 2);
    d.Set("a", 1);
    d.Set("c", 3);
    d.OnBeforeSerialize();
    ASSERT_TRUE(d.StoredKeys() && d.StoredValues());
    EXPECT_EQ(*d.StoredKeys(), (std::vector<std::string>{"b", "a", "c"}));
    ASSERT_EQ(d.StoredValues()->size(), 3u);
    EXPECT_EQ((*d.StoredValues())[0].data, 2);
    EXPECT_EQ((*d.StoredValues())[2].data, 3);
    EXPECT_EQ(d.Count(), 3u) << "the live map stays as it was";
}

// Three keys against two values leave the live map alone. With equal lengths the old entries are
// cleared and the pairs go in one by one: k1 gets 1, k2 gets 2, then the second k1 overwrites with
// 3 but keeps its first place. An unset value array also leaves the map as it was.
TEST(ProfileSerializableDictionary, AfterDeserializeRebuildsOrIgnoresUnequalArrays) {
    Amounts unequal;
    unequal.Set("live", 7);
    unequal.SetStoredKeys(std::vector<std::string>{"k1", "k2", "k3"});
    unequal.SetStoredValues(std::vector<double>{1, 2});
    unequal.OnAfterDeserialize();
    EXPECT_EQ(Entries(unequal), (std::vector<std::pair<std::string, double>>{{"live", 7}}));
    EXPECT_TRUE(unequal.StoredKeys() && unequal.StoredValues()) << "arrays kept when they do not match";

    Amounts repeated;
    repeated.Set("live", 7);
    repeated.SetStoredKeys(std::vector<std::string>{"k1", "k2", "k1"});
    repeated.SetStoredValues(std::vector<double>{1, 2, 3});
    repeated.OnAfterDeserialize();
    EXPECT_EQ(Entries(repeated), (std::vector<std::pair<std::string, double>>{{"k1", 3}, {"k2", 2}}));
    EXPECT_FALSE(repeated.StoredKeys() || repeated.StoredValues()) << "arrays dropped after a rebuild";

    Amounts missing;
    missing.Set("live", 7);
    missing.SetStoredKeys(std::vector<std::string>{"k1"});
    missing.OnAfterDeserialize();
    EXPECT_EQ(missing.Count(), 1u);
}

TEST(ProfileSerializableDictionary, BehavesAsADictionary) {
    // A repeated key in the source is not an error as it is for Add: x keeps its first place and
    // takes the last value, 5.
    Amounts d(std::vector<std::pair<std::string, double>>{{"x", 1}, {"y", 2}, {"x", 5}});
    EXPECT_EQ(Entries(d), (std::vector<std::pair<std::string, double>>{{"x", 5}, {"y", 2}}));
    EXPECT_THROW(d.Add("x", 1), std::invalid_argument);
    EXPECT_THROW((void)d.At("missing"), std::out_of_range);
    EXPECT_TRUE(d.Contains(Amounts::value_type{"y", 2}));
    EXPECT_FALSE(d.Remove(Amounts::value_type{"y", 3})) << "removing a pair needs an equal value";
    EXPECT_TRUE(d.Remove("x"));
    d.Set("z", 9);
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"z", "y"})) << "a new entry takes the freed place";
    std::vector<std::pair<std::string, double>> out(3);
    // Two entries do not fit from index 2 of three slots, but they do from index 1.
    EXPECT_THROW(d.CopyTo(out, 2), std::out_of_range);
    d.CopyTo(out, 1);
    EXPECT_EQ(out[1].first, "z");
    d.CopyFrom(std::vector<std::pair<std::string, double>>{{"only", 1}});
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"only"}));
}

TEST(ProfileSerializableDictionary, SavedAsAJsonObjectWithTypeFirstAndReadBack) {
    using Nested = userprofile::SerializableDictionary<std::string, Amounts>;
    Nested d;
    d["wallet"].Set("Coins", 12.5);
    // Indexing an unknown key inserts an empty dictionary, so this statement alone creates the
    // entry.
    d["skills"];
    SaveSystem::Json json;
    SaveSystem::Converter<Nested>::Write(d, json);
    EXPECT_EQ(json.dump(),
              R"({"$type":"com.mirelund.userprofile.SerializableDictionary<string,)"
              R"(com.mirelund.userprofile.SerializableDictionary<string,double>>",)"
              R"("wallet":{"$type":"com.mirelund.userprofile.SerializableDictionary<string,double>",)"
              R"("Coins":12.5},"skills":{"$type":"com.mirelund.userprofile.SerializableDictionary<string,double>"}})");
    EXPECT_FALSE(d.StoredKeys()) << "the parallel arrays are not part of the JSON form";

    Nested back;
    SaveSystem::TypeRegistry types;
    SaveSystem::Converter<Nested>::Read(json, back, types);
    // "$type" must not come back as a key, and the empty inner dictionary must survive as an
    // entry.
    EXPECT_EQ(back.Keys(), (std::vector<std::string>{"wallet", "skills"}));
    EXPECT_EQ(back.At("wallet").At("Coins"), 12.5);
    EXPECT_EQ(back.At("skills").Count(), 0u);
}

}  // namespace
}  // namespace UserProfileTests
