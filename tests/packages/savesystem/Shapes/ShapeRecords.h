/*
 * Defines the small value types that the test saveables are built from. Each class names itself
 * through SaveTypeName and lists its saved members in DescribeMembers, pairing a stored name with
 * a member pointer. Derived records add their own members and then pull in the base's table with
 * Inherit. The member initialisers give the state of a record nobody has filled in.
 */
#pragma once

// Small saved records of every shape the game's saved classes use: nested objects,
// nullable objects, enums, numbers, lists, dictionaries and a polymorphic list.

#include "packages/savesystem/OrderedDictionary.h"
#include "packages/savesystem/Serializable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SaveSystemTests {

enum class Tier { Common = 0, Rare = 1, Epic = 2 };
// An enum cannot carry a static member as the classes do, so its saved name comes from a free
// function. Only the argument's type matters, to pick the overload; its value is ignored.
constexpr std::string_view SaveTypeName(Tier) { return "SaveSystemTests.Tier"; }

// None is 4, not 0, so a zeroed RunResult means CoreDestroyed. A holder that wants "no result yet"
// has to start from None explicitly, as LevelResultRecord does.
enum class RunResult { CoreDestroyed = 0, OutOfFuel = 1, ReachMaxCapacity = 2, ExitFromUI = 3, None = 4 };
constexpr std::string_view SaveTypeName(RunResult) { return "SaveSystemTests.RunResult"; }

template <class K, class V>
using Dict = SaveSystem::OrderedDictionary<K, V>;

class ModuleRecord : public SaveSystem::Serializable<ModuleRecord> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.ModuleRecord, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<ModuleRecord>& m) {
        // The strings are the names used in the save, independent of the C++ names: renaming a
        // field is harmless to stored data, changing its string is not. Add returns something that
        // takes a further Add, so the calls chain.
        m.Add("id", &ModuleRecord::id).Add("level", &ModuleRecord::level).Add("tier", &ModuleRecord::tier);
        m.Add("power", &ModuleRecord::power);
    }
    std::string id;
    // A new module starts at level 1, not 0.
    int level = 1;
    Tier tier = Tier::Common;
    float power = 0.f;
};

class ProgressRecord : public SaveSystem::Serializable<ProgressRecord> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.ProgressRecord, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<ProgressRecord>& m) {
        m.Add("shuttleSlotId", &ProgressRecord::shuttleSlotId).Add("startTime", &ProgressRecord::startTime);
    }
    std::string shuttleSlotId;
    double startTime = 0;
};

class PlanetRecord : public SaveSystem::Serializable<PlanetRecord> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.PlanetRecord, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<PlanetRecord>& m) {
        m.Add("planetId", &PlanetRecord::planetId).Add("miningLevel", &PlanetRecord::miningLevel);
        m.Add("miningProgressData", &PlanetRecord::miningProgressData);
    }
    std::string planetId;
    int miningLevel = 0;
    // Null means there is no progress record. Copying a PlanetRecord copies the pointer, so both
    // copies then share one ProgressRecord, and a change through either is seen by both.
    std::shared_ptr<ProgressRecord> miningProgressData;
};

// The saved field is private. DescribeMembers can still take its address because it is a member of
// the class, while other code goes through Result and Update.
class LevelResultRecord : public SaveSystem::Serializable<LevelResultRecord> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.LevelResultRecord, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<LevelResultRecord>& m) {
        m.Add("levelResult", &LevelResultRecord::_levelResult);
    }
    RunResult Result() const { return _levelResult; }
    void Update(RunResult r) { _levelResult = r; }

private:
    RunResult _levelResult = RunResult::None;
};

// Polymorphic members: declared as the base, stored and read back as the class written.
class RewardBase : public SaveSystem::Serializable<RewardBase> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.RewardBase, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<RewardBase>& m) { m.Add("amount", &RewardBase::amount); }
    // Being pure virtual, this makes the class abstract. A list of rewards must therefore hold
    // pointers, and reading one back has to create a derived class.
    virtual std::string Kind() const = 0;
    int amount = 0;
};

class CoinReward : public SaveSystem::Serializable<CoinReward, RewardBase> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.CoinReward, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<CoinReward>& m) {
        // Without Inherit the table would hold only "multiplier", and the "amount" kept in
        // RewardBase would be missing from it.
        m.Add("multiplier", &CoinReward::multiplier).Inherit<RewardBase>();
    }
    std::string Kind() const override { return "coins"; }
    double multiplier = 1;
};

class ItemReward : public SaveSystem::Serializable<ItemReward, RewardBase> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.ItemReward, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<ItemReward>& m) {
        m.Add("itemId", &ItemReward::itemId).Inherit<RewardBase>();
    }
    // Includes the id, so a check on Kind shows both the class and its own data: itemId "iron"
    // gives "item:iron".
    std::string Kind() const override { return "item:" + itemId; }
    std::string itemId;
};

// Registered nowhere: a stored "$type" naming it must be refused.
class SecretReward : public SaveSystem::Serializable<SecretReward, RewardBase> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.SecretReward, drillship.tests";
    // No members of its own, so its table is just the base's "amount". Its type name is the only
    // thing that sets it apart in a save.
    static void DescribeMembers(SaveSystem::MemberTable<SecretReward>& m) { m.Inherit<RewardBase>(); }
    std::string Kind() const override { return "secret"; }
};

// A named field and its container, as the profile's typed fields are saved.
class FlagField : public SaveSystem::Serializable<FlagField> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.FlagField, drillship.tests";
    // Stored as "Value" with a capital, unlike the field it points to.
    static void DescribeMembers(SaveSystem::MemberTable<FlagField>& m) { m.Add("Value", &FlagField::_value); }
    FlagField() = default;
    // Explicit, so a plain bool does not turn into a FlagField unnoticed; FillProfile has to write
    // FlagField(true).
    explicit FlagField(bool v) : _value(v) {}
    bool Value() const { return _value; }

private:
    bool _value = false;
};

// Wraps the dictionary in an object of its own, so in a save the flags sit one level deeper, under
// "fields".
class FlagFieldsContainer : public SaveSystem::Serializable<FlagFieldsContainer> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.FlagFieldsContainer, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<FlagFieldsContainer>& m) {
        m.Add("fields", &FlagFieldsContainer::fields);
    }
    Dict<std::string, FlagField> fields;
};

class WaitRecord : public SaveSystem::Serializable<WaitRecord> {
public:
    static constexpr std::string_view SaveTypeName = "SaveSystemTests.WaitRecord, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<WaitRecord>& m) {
        // The stored names are capitalised while the C++ members are not, so the strings must not
        // be "corrected" to match the fields.
        m.Add("StartDate", &WaitRecord::startDate)
            .Add("LeftTime", &WaitRecord::leftTime)
            .Add("Paused", &WaitRecord::paused);
    }
    double startDate = 0;
    double leftTime = 0;
    bool paused = false;
};

}  // namespace SaveSystemTests
