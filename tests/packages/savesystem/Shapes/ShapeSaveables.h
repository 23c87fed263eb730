/*
 * Builds the top-level saved objects from the small records, and lists the classes that may be
 * created by name. Each one derives from SaveableBase, either directly or through
 * TestExtendedSaveable, which contributes a container of named flags. DescribeMembers works as in
 * the records: own members first, then Inherit where a base has members to save. RegisterShapes is
 * the callback given to the settings provider, so it decides which stored type names can be
 * resolved.
 */
#pragma once

// Six saved classes in the shapes of the game's saved files.

#include "tests/packages/savesystem/Shapes/ShapeRecords.h"
#include "packages/savesystem/SaveableBase.h"
#include "packages/savesystem/TypeRegistry.h"

namespace SaveSystemTests {

class TestInventory : public SaveSystem::Serializable<TestInventory, SaveSystem::SaveableBase> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.TestInventory, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<TestInventory>& m) {
        m.Add("inventoryItems", &TestInventory::inventoryItems);
    }
    // Both operator[] calls create what is absent, so an empty inventory gains "wallet" holding
    // "Coins" at 0. On a filled one it resets just that entry and leaves the others.
    void InitDefaultData() override { inventoryItems["wallet"]["Coins"] = 0; }
    // Category, then item, then amount. Both levels keep insertion order, so the order of entries
    // is part of what a round trip can check.
    Dict<std::string, Dict<std::string, double>> inventoryItems;
};

// A base with members of its own, as the saved classes with named-field containers have.
class TestExtendedSaveable : public SaveSystem::Serializable<TestExtendedSaveable, SaveSystem::SaveableBase> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.TestExtendedSaveable, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<TestExtendedSaveable>& m) {
        m.Add("booleanFields", &TestExtendedSaveable::booleanFields);
    }
    // Held by value, so the container is there even when it has no flags.
    FlagFieldsContainer booleanFields;
};

class TestPlayer : public SaveSystem::Serializable<TestPlayer, TestExtendedSaveable> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.TestPlayer, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<TestPlayer>& m) {
        m.Add("level", &TestPlayer::level).Add("installTime", &TestPlayer::installTime);
        m.Add("lastLevelResult", &TestPlayer::lastLevelResult).Add("lastLevelProgress", &TestPlayer::lastLevelProgress);
        m.Add("gdprAccepted", &TestPlayer::gdprAccepted).Add("sessionTotal", &TestPlayer::sessionTotal);
        // Names only the direct base, which is the one that holds "booleanFields".
        m.Inherit<TestExtendedSaveable>();
    }
    int level = 0;
    // A Unix time in an int: the 1767052800 used by FillProfile still fits below the 32-bit limit
    // of 2147483647.
    int installTime = 0;
    // Optional, so "no result yet" stays distinct from an empty string.
    std::optional<std::string> lastLevelResult;
    float lastLevelProgress = 0.f;
    bool gdprAccepted = false;
    // 64 bits wide, because FillProfile stores 5000000000 here.
    std::int64_t sessionTotal = 0;
};

class TestMeta : public SaveSystem::Serializable<TestMeta, SaveSystem::SaveableBase> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.TestMeta, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<TestMeta>& m) {
        m.Add("planetIdToLoad", &TestMeta::planetIdToLoad).Add("openedPlanets", &TestMeta::openedPlanets);
        m.Add("planetMiningDatas", &TestMeta::planetMiningDatas).Add("modules", &TestMeta::modules);
        m.Add("planetSessionMap", &TestMeta::planetSessionMap).Add("nextUpdateTime", &TestMeta::nextUpdateTime);
        m.Add("levelResultData", &TestMeta::levelResultData).Add("rewards", &TestMeta::rewards);
    }
    std::optional<std::string> planetIdToLoad;
    std::vector<std::string> openedPlanets;
    std::vector<PlanetRecord> planetMiningDatas;
    std::vector<ModuleRecord> modules;
    Dict<std::string, int> planetSessionMap;
    // A double, so fractions of a second count: FillProfile uses a value ending in .25.
    double nextUpdateTime = 0;
    LevelResultRecord levelResultData;
    // Pointers to the abstract base, so CoinReward and ItemReward can sit side by side. Copying a
    // TestMeta shares the reward objects instead of duplicating them.
    std::vector<std::shared_ptr<RewardBase>> rewards;
};

class TestRateUs : public SaveSystem::Serializable<TestRateUs, TestExtendedSaveable> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.TestRateUs, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<TestRateUs>& m) {
        m.Add("isRateUsEnabled", &TestRateUs::isRateUsEnabled).Add("shownCount", &TestRateUs::shownCount);
        m.Add("nextDisplayTime", &TestRateUs::nextDisplayTime).Inherit<TestExtendedSaveable>();
    }
    // The one flag here that starts true, so losing a stored false on reading would show up as
    // true.
    bool isRateUsEnabled = true;
    int shownCount = 0;
    double nextDisplayTime = 0;
};

class TestTimers : public SaveSystem::Serializable<TestTimers, SaveSystem::SaveableBase> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.TestTimers, drillship.tests";
    // The stored name has a capital T, unlike the member.
    static void DescribeMembers(SaveSystem::MemberTable<TestTimers>& m) { m.Add("Timers", &TestTimers::timers); }
    Dict<std::string, WaitRecord> timers;
};

class TestAnalytics : public SaveSystem::Serializable<TestAnalytics, SaveSystem::SaveableBase> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.TestAnalytics, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<TestAnalytics>& m) {
        m.Add("tmpLevelsData", &TestAnalytics::tmpLevelsData).Add("startLevelTime", &TestAnalytics::startLevelTime);
        m.Add("completedPlanets", &TestAnalytics::completedPlanets);
    }
    Dict<std::string, double> tmpLevelsData;
    int startLevelTime = 0;
    std::vector<std::string> completedPlanets;
};

/// The classes a "$type" may create in these tests (SecretReward is left out on purpose).
inline void RegisterShapes(SaveSystem::TypeRegistry& types) {
    types.Register<CoinReward>();
    types.Register<ItemReward>();
    // Not a reward, so a "$type" can name a registered class that still does not fit a list of
    // RewardBase.
    types.Register<ModuleRecord>();
}

}  // namespace SaveSystemTests
