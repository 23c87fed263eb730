/*
 * Checks small helpers for queues, dictionaries and lists, with emphasis on what remains after a
 * failure. Dequeuing and strict merging work step by step and keep what was done before the
 * exception, while switching a list of pointers checks all of them before it changes one. Tables
 * of cases therefore compare the container's contents after the call as well as the result or
 * message. The same helpers are also run on several container types.
 */
#include "Extensions/DictionaryExtensions.h"
#include "Extensions/ListExtensions.h"
#include "Extensions/QueueExtensions.h"
#include "Utils/DictionaryExtensions.h"
#include "Utils/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace CollectionTestEnums {
enum class Kind { Coins = 0, Hard = 1 };
// Lives in the enum's namespace and takes a Kind it never reads, so that argument-dependent lookup
// can find it from the enum type alone. It supplies the names used in the duplicate key message.
constexpr std::array<Utils::EnumEntry<Kind>, 2> EnumEntries(Kind) {
    return {{{Kind::Coins, "Coins"}, {Kind::Hard, "Hard"}}};
}
}  // namespace CollectionTestEnums

namespace {

using Extensions::QueueExtensions;

TEST(QueueExtensions, DequeueSome) {
    struct Case {
        int count;
        std::string returned;
        std::vector<std::string> left;
        bool throws;
    };
    // The result is the last element removed: a count of 2 takes "a" and "b", returns "b" and
    // leaves "c". Zero and negative counts remove nothing.
    const std::vector<Case> cases{
        {2, "b", {"c"}, false},
        {1, "a", {"b", "c"}, false},
        {3, "c", {}, false},
        {0, "", {"a", "b", "c"}, false},
        {-4, "", {"a", "b", "c"}, false},
        {4, "", {}, true},  // runs empty: what was removed stays removed
        {100, "", {}, true},
    };
    for (const auto& c : cases) {
        // Refilled for each case, because the call and the check below both consume it.
        std::queue<std::string> queue(std::deque<std::string>{"a", "b", "c"});
        if (c.throws) {
            try {
                QueueExtensions::DequeueSome(queue, c.count);
                ADD_FAILURE() << "no failure for count " << c.count;
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Queue empty.");
            }
        } else {
            EXPECT_EQ(QueueExtensions::DequeueSome(queue, c.count), c.returned) << c.count;
        }
        // Runs after throwing cases too. With a count of 4, three elements are gone before the
        // fourth removal fails, and they are not put back.
        std::vector<std::string> left;
        for (; !queue.empty(); queue.pop()) left.push_back(queue.front());
        EXPECT_EQ(left, c.left) << c.count;
    }

    std::queue<int> empty;
    // A count of 0 never touches the front of the queue, so it is valid even on an empty one and
    // gives the value-initialized int.
    EXPECT_EQ(QueueExtensions::DequeueSome(empty, 0), 0);
    EXPECT_THROW(QueueExtensions::DequeueSome(empty, 1), std::runtime_error);
    // A deque works as well and is consumed from the front: 1 and 2 go, 3 stays.
    std::deque<int> deque{1, 2, 3};
    EXPECT_EQ(QueueExtensions::DequeueSome(deque, 2), 2);
    EXPECT_EQ(deque, (std::deque<int>{3}));
}

TEST(DictionaryExtensions, NoKey) {
    const std::map<std::string, int> map{{"a", 1}};
    EXPECT_FALSE(Extensions::DictionaryExtensions::NoKey(map, "a"));
    EXPECT_TRUE(Extensions::DictionaryExtensions::NoKey(map, "b"));
    Utils::SerializableDictionary<int, int> dict;
    // Maps 3 to 4, so the two checks below also show that keys are searched and not values: 4 is
    // present as a value yet counts as missing.
    dict.Add(3, 4);
    EXPECT_FALSE(Extensions::DictionaryExtensions::NoKey(dict, 3));
    EXPECT_TRUE(Extensions::DictionaryExtensions::NoKey(dict, 4));
}

TEST(DictionaryExtensions, MergeDictionariesStrict) {
    using Utils::DictionaryExtensions;
    using Dict = Utils::SerializableDictionary<std::string, int>;
    using Entries = std::vector<std::pair<std::string, int>>;
    // Copies the entries in iteration order, so comparisons cover the order of the dictionary as
    // well as its content.
    auto entries = [](const Dict& d) {
        Entries out;
        for (const auto& [k, v] : d) out.emplace_back(k, v);
        return out;
    };

    Dict target;
    target.Add("B", 2);
    DictionaryExtensions::MergeDictionariesStrict(target, Entries{{"A", 1}});
    // Merged entries go behind those already there, so "B" stays ahead of "A" and the result is
    // not sorted by key.
    EXPECT_EQ(entries(target), (Entries{{"B", 2}, {"A", 1}}));

    // Source order decides what is already merged when the duplicate is met.
    struct Case {
        Entries source;
        Entries after;
    };
    // In the first case "A" is merged before "B" fails; in the second "B" fails at once and "A" is
    // never reached. In both, "B" keeps its old value 2 and not the 3 from the source.
    for (const auto& c : std::vector<Case>{
             {{{"A", 1}, {"B", 3}}, {{"B", 2}, {"A", 1}}},
             {{{"B", 3}, {"A", 1}}, {{"B", 2}}},
         }) {
        Dict t;
        t.Add("B", 2);
        try {
            DictionaryExtensions::MergeDictionariesStrict(t, c.source);
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Duplicate key found: B");
        }
        // Checked after the exception, since a failed merge is not rolled back.
        EXPECT_EQ(entries(t), c.after);
    }

    // Keys of other kinds are named by their text.
    auto failure = [](auto target, const auto& source) -> std::string {
        // The target was taken by value, so the merge alters a copy and temporaries can be passed
        // in.
        try {
            DictionaryExtensions::MergeDictionariesStrict(target, source);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    };
    using CollectionTestEnums::Kind;
    // Target and source may be different map types. The key alone decides: the values 0 and 1
    // differ, and it is still a duplicate.
    EXPECT_EQ(failure(std::unordered_map<int, int>{{7, 0}}, std::map<int, int>{{7, 1}}), "Duplicate key found: 7");
    EXPECT_EQ(failure(std::map<Kind, int>{{Kind::Hard, 1}}, std::map<Kind, int>{{Kind::Hard, 2}}),
              "Duplicate key found: Hard");
    // 5 has no entry in EnumEntries, so the message falls back to the underlying number.
    EXPECT_EQ(failure(std::map<Kind, int>{{Kind{5}, 1}}, std::map<Kind, int>{{Kind{5}, 2}}), "Duplicate key found: 5");
    EXPECT_EQ(failure(std::map<int, int>{}, std::map<int, int>{{1, 1}}), "");
}

TEST(ListExtensions, Random) {
    const std::vector<std::string> one{"only"};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Extensions::ListExtensions::Random(one), "only");

    const std::vector<int> list{1, 2, 3};
    std::set<int> seen;
    // Stops as soon as all three values have turned up. With even draws, missing one of them in
    // 500 tries is practically impossible.
    for (int i = 0; i < 500 && seen.size() < 3; ++i) seen.insert(Extensions::ListExtensions::Random(list));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

    std::vector<int> mutableList{5};
    // Assigning through the result changes the list itself, which a returned copy would not do.
    Extensions::ListExtensions::Random(mutableList) = 6;  // a reference into the list
    EXPECT_EQ(mutableList[0], 6);

    const std::vector<int> empty;
    try {
        Extensions::ListExtensions::Random(empty);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot select a random element from an empty list.");
    }
}

// Offers just the SetActive call that the list helper needs, and records the last value passed.
struct FakeObject {
    bool active = false;
    void SetActive(bool value) { active = value; }
};

TEST(ListExtensions, SetActiveList) {
    std::vector<FakeObject> objects(3);
    Extensions::ListExtensions::SetActiveList(objects, true);
    for (const auto& o : objects) EXPECT_TRUE(o.active);
    Extensions::ListExtensions::SetActiveList(objects, false);
    for (const auto& o : objects) EXPECT_FALSE(o.active);

    // An empty list is an error here, not a call that does nothing.
    std::vector<FakeObject> none;
    try {
        Extensions::ListExtensions::SetActiveList(none, true);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Empty list.");
    }

    // Pointer-like elements; a missing one fails before anything changes.
    auto a = std::make_shared<FakeObject>(), b = std::make_shared<FakeObject>();
    // The null sits between two valid pointers. If elements were switched on while walking the
    // list, "a" would already be active when the null is met.
    std::vector<std::shared_ptr<FakeObject>> pointers{a, nullptr, b};
    EXPECT_THROW(Extensions::ListExtensions::SetActiveList(pointers, true), std::invalid_argument);
    EXPECT_FALSE(a->active);
    EXPECT_FALSE(b->active);
    // With the null removed the same list succeeds, which ties the failure above to that element
    // alone.
    pointers.erase(pointers.begin() + 1);
    Extensions::ListExtensions::SetActiveList(pointers, true);
    EXPECT_TRUE(a->active && b->active);
}

}  // namespace
