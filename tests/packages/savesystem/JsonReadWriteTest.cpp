/*
 * Checks which JSON the reader accepts, which it refuses and where it says the trouble lies, then
 * what the writer refuses to store. Most tests go through a table of short documents or bad values
 * and expect either a loaded object or a SaveDataError. The error's pointer is the path from the
 * root to the offending value and is compared exactly. The last two tests cover the registry that
 * creates classes by name and the short names derived from full type names.
 */
#include "tests/packages/savesystem/SaveTestSupport.h"

#include <cmath>
#include <limits>

namespace SaveSystemTests {
namespace {

using SaveSystem::SaveDataError;

TEST(JsonRead, MissingMembersKeepConstructorValuesAndUnknownOnesAreIgnored) {
    // No "isRateUsEnabled" (constructor: true), an extra member, a null for a number.
    auto rate = FromText<TestRateUs>(R"({"$type": "SaveSystemTests.TestRateUs, drillship.tests",
        "removedLongAgo": {"deep": [1, 2, 3]}, "shownCount": 4, "nextDisplayTime": null})");
    ASSERT_TRUE(rate);
    // A reader that cleared absent members would give false here.
    EXPECT_TRUE(rate->isRateUsEnabled);
    EXPECT_EQ(rate->shownCount, 4);
    EXPECT_EQ(rate->nextDisplayTime, 0);
    // The unknown member is gone after the next write.
    EXPECT_EQ(ToText(*rate).find("removedLongAgo"), std::string::npos);

    // A missing member is not filled by InitDefaultData either.
    auto inventory = FromText<TestInventory>(R"({"$type": "SaveSystemTests.TestInventory, drillship.tests"})");
    ASSERT_TRUE(inventory);
    // Defaults belong to new objects. Adding them on load would bring back entries that the saved
    // record does not have.
    EXPECT_TRUE(inventory->inventoryItems.empty());
}

// Lists may come as a plain array or wrapped in an object with "$values"; this covers the plain
// form.
TEST(JsonRead, MembersAreFoundInAnyOrderAndWithoutTypeNames) {
    auto meta = FromText<TestMeta>(R"({"rewards": [], "nextUpdateTime": 3,
        "openedPlanets": ["b", "a"], "planetIdToLoad": "a",
        "planetSessionMap": {"x": 1}})");
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->openedPlanets, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(meta->planetIdToLoad, "a");
    EXPECT_EQ(meta->nextUpdateTime, 3);
    EXPECT_EQ(meta->planetSessionMap.at("x"), 1);
}

TEST(JsonRead, WholeNumbersAcceptTheirRangeOnly) {
    struct Row {
        const char* json;
        bool ok;
        int level;
    };
    // The first two rows are the limits of a 32-bit int, and one step beyond either is refused
    // instead of wrapping around. 3.0 passes because its value is whole, while 3.5 is not rounded.
    // The level in refused rows is not used.
    const Row rows[] = {
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483648},
        {"3.0", true, 3},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"3.5", false, 0},
        {"1e300", false, 0},
        {"\"3\"", false, 0},
        {"true", false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        const std::string text = std::string(R"({"level": )") + row.json + "}";
        if (row.ok) {
            auto p = FromText<TestPlayer>(text);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->level, row.level);
        } else {
            EXPECT_THROW(FromText<TestPlayer>(text), SaveDataError);
        }
    }
}

TEST(JsonRead, ValuesOfTheWrongKindAreRefusedWithTheirPointer) {
    struct Row {
        const char* json;
        const char* pointer;
    };
    // A wrong "$type" is reported at the object that carries it, not at the "$type" member. 1e39
    // is a valid double but beyond the float range, so it is refused instead of becoming infinite.
    // Null is refused for a dictionary entry that holds an object, unlike the null number accepted
    // above.
    const Row rows[] = {
        {R"({"level": "ten"})", "/level"},
        {R"({"gdprAccepted": 1})", "/gdprAccepted"},
        {R"({"lastLevelResult": 5})", "/lastLevelResult"},
        {R"({"lastLevelProgress": 1e39})", "/lastLevelProgress"},
        {R"({"booleanFields": []})", "/booleanFields"},
        {R"({"booleanFields": {"fields": {"a": {"Value": "yes"}}}})", "/booleanFields/fields/a/Value"},
        {R"({"booleanFields": {"fields": {"a": null}}})", "/booleanFields/fields/a"},
        {R"({"booleanFields": {"$type": "SaveSystemTests.ModuleRecord, drillship.tests"}})", "/booleanFields"},
        {R"({"booleanFields": {"fields": {"$type": "Dictionary<string,int>"}}})", "/booleanFields/fields"},
        {R"({"booleanFields": {"$type": 7}})", "/booleanFields"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        try {
            FromText<TestPlayer>(row.json);
            // Does not end the test, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const SaveDataError& e) {
            EXPECT_EQ(e.Pointer(), row.pointer) << e.what();
        }
    }
}

TEST(JsonRead, ListsAndPolymorphicMembersAreRefusedWhenTheyDoNotFit) {
    struct Row {
        const char* json;
        const char* pointer;
        const char* reason;
    };
    // The pointer follows the form of the document: the second element is "/openedPlanets/1" in a
    // plain array and "/openedPlanets/$values/1" in a wrapped one. A wrong list type is refused
    // even when the list is empty.
    const Row rows[] = {
        {R"({"openedPlanets": {"$type": "List<int>", "$values": []}})", "/openedPlanets", "does not fit"},
        {R"({"openedPlanets": {"$type": "List<string>"}})", "/openedPlanets", "$values"},
        {R"({"openedPlanets": ["a", 2]})", "/openedPlanets/1", "expected text"},
        {R"({"openedPlanets": {"$values": ["a", null]}})", "/openedPlanets/$values/1", "expected text"},
        {R"({"openedPlanets": "a"})", "/openedPlanets", "expected a list"},
        // A class that exists but is not registered.
        {R"({"rewards": [{"$type": "SaveSystemTests.SecretReward, drillship.tests"}]})", "/rewards/0",
         "not registered"},
        // A name nobody knows.
        {R"({"rewards": [{"$type": "System.Diagnostics.Process, System"}]})", "/rewards/0", "not registered"},
        // Registered, but not a reward.
        {R"({"rewards": [{"$type": "SaveSystemTests.ModuleRecord, drillship.tests"}]})", "/rewards/0", "does not fit"},
        // The declared base is abstract: without "$type" nothing can be created.
        {R"({"rewards": [{"amount": 1}]})", "/rewards/0", "missing"},
        {R"({"levelResultData": {"levelResult": 4.5}})", "/levelResultData/levelResult", "whole number"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        try {
            FromText<TestMeta>(row.json);
            ADD_FAILURE() << "accepted";
        } catch (const SaveDataError& e) {
            EXPECT_EQ(e.Pointer(), row.pointer) << e.what();
            // Several rows share the pointer "/rewards/0", so the reason is what shows that the
            // intended check refused them.
            EXPECT_NE(std::string(e.what()).find(row.reason), std::string::npos) << e.what();
        }
    }
}

TEST(JsonRead, DocumentsThatAreNotOneObjectOfTheClassAreRefused) {
    // The TestMeta row is well formed but names another class than the one asked for. The one with
    // 1e999 has correct syntax and a number too large for a double.
    const char* docs[] = {
        "",
        "null",
        "[]",
        "42",
        R"("text")",
        R"({"$type": "SaveSystemTests.TestMeta, drillship.tests"})",
        "{",
        R"({"level": 1} trailing)",
        R"({"level": NaN})",
        "\xff\xfe{}",
        R"({"lastLevelProgress": 1e999})",
    };
    for (const char* doc : docs) {
        SCOPED_TRACE(doc);
        // "null" has to throw as well, not come back as an empty pointer.
        EXPECT_THROW(FromText<TestPlayer>(doc), SaveDataError);
    }
}

// JSON has no notation for NaN or infinity, so writing one would produce a file that can't be read
// back.
TEST(JsonWrite, NonFiniteNumbersAreRefusedWithTheirPointer) {
    const double bad[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (double v : bad) {
        SCOPED_TRACE(v);
        struct Row {
            std::function<void(TestMeta&)> poison;
            const char* pointer;
        };
        // Each entry spoils one value at a different depth: a direct member, a float in the second
        // of two list elements, and a member of CoinReward reached through the reward list.
        const Row rows[] = {
            {[v](TestMeta& m) { m.nextUpdateTime = v; }, "/nextUpdateTime"},
            {[v](TestMeta& m) { m.modules.resize(2), m.modules[1].power = static_cast<float>(v); },
             "/modules/$values/1/power"},
            {[v](TestMeta& m) {
                 auto r = std::make_shared<CoinReward>();
                 r->multiplier = v;
                 m.rewards.push_back(r);
             },
             "/rewards/$values/0/multiplier"},
        };
        for (const auto& row : rows) {
            // A new object for each row, so it holds one bad value and the expected pointer is
            // unambiguous.
            TestMeta meta;
            row.poison(meta);
            try {
                ToText(meta);
                ADD_FAILURE() << "saved " << row.pointer;
            } catch (const SaveDataError& e) {
                EXPECT_EQ(e.Pointer(), row.pointer);
            }
        }
        TestInventory inventory;
        inventory.inventoryItems["wallet"]["Coins"] = v;
        EXPECT_THROW(ToText(inventory), SaveDataError);
    }
}

TEST(JsonWrite, TextAndNumbersAreWrittenSoTheyReadBackExactly) {
    TestPlayer p;
    p.lastLevelProgress = 0.1f;
    p.lastLevelResult = "Ядро \"разрушено\"\n";
    // The lowest 64-bit value has no positive counterpart, so a writer that negated it before
    // printing would overflow.
    p.sessionTotal = std::numeric_limits<std::int64_t>::min();
    const std::string text = ToText(p);
    // The comma matters: 0.1f widened to double prints as 0.10000000149011612, which would not
    // match "0.1,".
    EXPECT_NE(text.find("\"lastLevelProgress\": 0.1,"), std::string::npos) << text;
    auto back = FromText<TestPlayer>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->lastLevelProgress, 0.1f);
    EXPECT_EQ(back->lastLevelResult, p.lastLevelResult);
    EXPECT_EQ(back->sessionTotal, p.sessionTotal);

    // Broken UTF-8 must not make the whole object unsaveable.
    p.lastLevelResult = std::string("bad\xff");
    auto again = FromText<TestPlayer>(ToText(p));
    ASSERT_TRUE(again);
    // The invalid byte becomes the Unicode replacement character and the text before it survives,
    // so this one case does not read back exactly.
    EXPECT_EQ(again->lastLevelResult, "bad\xEF\xBF\xBD");
}

// On reading, "$type" inside a dictionary is taken as the type name, so an entry stored under that
// key could not come back as data.
TEST(JsonWrite, ADictionaryKeyThatWouldCollideWithTheTypeMemberIsRefused) {
    TestAnalytics a;
    a.tmpLevelsData.insert_or_assign("$type", 1);
    try {
        ToText(a);
        ADD_FAILURE() << "saved";
    } catch (const SaveDataError& e) {
        // The pointer names the dictionary, not the key inside it.
        EXPECT_EQ(e.Pointer(), "/tmpLevelsData");
    }
}

// Mistakes in registration throw std::logic_error, while an unknown name passed to Create gives an
// empty result without throwing.
TEST(TypeRegistry, RefusesDuplicateAndEmptyNames) {
    SaveSystem::TypeRegistry types;
    types.Register<CoinReward>();
    EXPECT_THROW(types.Register<CoinReward>(), std::logic_error);
    EXPECT_THROW(types.Register("", [] { return std::make_shared<CoinReward>(); }), std::logic_error);
    EXPECT_TRUE(types.Contains(CoinReward::SaveTypeName));
    EXPECT_FALSE(types.Create("SaveSystemTests.SecretReward, drillship.tests"));
}

TEST(SaveableExtensions, ContainerNameIsTheShortClassName) {
    EXPECT_EQ(SaveSystem::SaveableExtensions::GetContainerName(TestMeta{}), "TestMeta");
    // The part after the comma has dots too, so it has to be cut off before looking for the last
    // dot; otherwise this would give "runtime".
    EXPECT_EQ(SaveSystem::ShortTypeName("com.mirelund.userprofile.PlayerData, com.mirelund.userprofile.runtime"),
              "PlayerData");
    EXPECT_EQ(SaveSystem::ShortTypeName("Plain"), "Plain");
}

}  // namespace
}  // namespace SaveSystemTests
