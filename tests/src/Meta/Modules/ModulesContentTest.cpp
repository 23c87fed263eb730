/*
 * Checks the game's own module content as ModulesDatabaseReader delivers it: the catalogue, its
 * sprites, the weapon components, prices, roll tables and the merge tutorial id. Each test loads
 * the data again and shares no state with the others. The expected ids, order and amounts are
 * written out here, so a deliberate change of content has to be made in both places.
 */
#include "Meta/Modules/Configs/ModulesDatabaseReader.h"
#include "Utils/EnumTable.h"
#include "platform/engine/SpriteLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Meta::Currency::Data::GameResourceType;
using Meta::Modules::Configs::ModulesDatabaseReader;
using Meta::Modules::Data::ModuleCategory;
using Meta::Modules::Data::RollModuleType;

// Returns the distinct component type names of one level. A level with no component set gives an
// empty result, so a check for emptiness covers both a null set and a set without entries.
std::set<std::string> ComponentTypes(const Meta::Modules::Configs::ModuleLevelData& level) {
    std::set<std::string> types;
    if (level.EcsComponents)
        for (const auto& component : level.EcsComponents->components) types.insert(component->TypeName());
    return types;
}

TEST(ModulesContent, EveryTypeHasFiveLevelsWithTextsAndComponents) {
    const auto database = ModulesDatabaseReader::LoadModules();
    const std::vector<std::pair<std::string, ModuleCategory>> expected{
        {"module_drill", ModuleCategory::Damage},   {"module_laser", ModuleCategory::Damage},
        {"module_rockets", ModuleCategory::Damage}, {"module_orbs", ModuleCategory::Damage},
        {"module_tank", ModuleCategory::Fuel},      {"module_cargo", ModuleCategory::Capacity},
        {"module_engine", ModuleCategory::Speed}};
    // Stops the test on a different count, because the loop below uses one index for both lists.
    // The order of the catalogue therefore counts too, not just its contents.
    ASSERT_EQ(database.items.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& type = *database.items[i];
        EXPECT_EQ(type.ID, expected[i].first);
        EXPECT_EQ(type.category, expected[i].second) << type.ID;
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // for "module_drill" and npos for an id that has the prefix further in.
        EXPECT_EQ(type.ID.rfind("module_", 0), 0u) << "packs grant modules by the prefix";
        // A type whose file gives no name reads as "MODULE NAME", so a different text shows that a
        // name was really supplied.
        EXPECT_NE(type.ModuleName, "MODULE NAME") << type.ID;
        EXPECT_NE(type.ModuleDescription, "MODULE DESCRIPTION") << type.ID;
        EXPECT_FALSE(type.icon.empty()) << type.ID;
        EXPECT_FALSE(type.typeIcon.empty()) << type.ID;
        ASSERT_EQ(type.talentData.size(), 5u) << type.ID;
        EXPECT_EQ(type.gradeColors.size(), 5u) << type.ID;
        EXPECT_EQ(type.brightGradeColors.size(), 5u) << type.ID;
        for (size_t level = 0; level < type.talentData.size(); ++level) {
            const auto& data = type.talentData[level];
            // Level 0 is where a module starts, so it must not be marked as reached by merging,
            // while levels 1 to 4 must be. A merge looks at this flag on the level it leads to,
            // not on the level of the modules put in.
            EXPECT_EQ(data.isLevelForMerge, level > 0) << type.ID << " " << level;
            EXPECT_NE(data.fullText, "FULL UPGRADE TEXT") << type.ID << " " << level;
            EXPECT_NE(data.shortText, "SHORT UPGRADE TEXT") << type.ID << " " << level;
            EXPECT_FALSE(ComponentTypes(data).empty()) << type.ID << " " << level;
        }
    }
}

TEST(ModulesContent, EveryIconAndBadgeHasItsSprite) {
    // The loop binds to a data member of the returned temporary, which keeps the whole database
    // alive until the loop ends. Reaching the list through an accessor function would not extend
    // its life in the same way before C++23.
    for (const auto& type : ModulesDatabaseReader::LoadModules().items)
        for (const std::string& name : {type->icon, type->typeIcon})
            EXPECT_EQ(engine::SpriteLibrary::Generate("sprites/" + name).size(), 1u) << type->ID << " " << name;
}

TEST(ModulesContent, AWeaponModuleArmsItsWeaponFromItsFirstLevel) {
    const auto database = ModulesDatabaseReader::LoadModules();
    // The superset match lets a level carry further components, but the listed ones must be there
    // from level 0 on, as that is the level a first roll gives.
    EXPECT_THAT(ComponentTypes(database.GetItem("module_laser")->talentData[0]),
                ::testing::IsSupersetOf({"AddLaserRayWidth", "AddLaserRayLength", "AddLaserRaySpawnPeriod"}));
    EXPECT_THAT(
        ComponentTypes(database.GetItem("module_rockets")->talentData[0]),
        ::testing::IsSupersetOf({"AddRocketsCount", "AddRocketSpawnPeriod", "AddRocketDetectRadius",
                                 "AddRocketExplosionRadius", "AddRocketSpeed", "AddRocketDamageMultipleBlocksCount"}));
    EXPECT_THAT(ComponentTypes(database.GetItem("module_orbs")->talentData[0]),
                ::testing::IsSupersetOf(
                    {"AddOrb", "AddOrbRadius", "AddOrbSpawnPeriod", "AddOrbSpeed", "AddOrbDamageMultipleBlocksCount"}));
}

TEST(ModulesContent, SlotsPricesAndPayouts) {
    const auto database = ModulesDatabaseReader::LoadModules();
    EXPECT_THAT(database.modulesCategories, ::testing::ElementsAre(ModuleCategory::Damage, ModuleCategory::Fuel,
                                                                   ModuleCategory::Capacity, ModuleCategory::Speed));
    EXPECT_EQ(database.rollModulePrice.resourceType, GameResourceType::Hard);
    EXPECT_EQ(database.rollModulePrice.value, 50);
    EXPECT_EQ(database.rollOneData.rollType, RollModuleType::BaseRoll);
    EXPECT_EQ(database.rollOneData.count, 1);
    // Ten rolls cost as much as nine single ones: 9 x 50 = 450.
    EXPECT_EQ(database.rollX10ModulesPrice.value, 450);
    EXPECT_EQ(database.rollX10Data.rollType, RollModuleType::RollX10);
    EXPECT_EQ(database.rollX10Data.count, 10);
    std::vector<double> payouts;
    for (const auto& payout : database.breakModuleData) {
        EXPECT_EQ(payout.resourceType, GameResourceType::Coins);
        payouts.push_back(payout.value);
    }
    // The position is the module's level: 100 for level 0, 300 for level 1, 1000 for level 2. The
    // service clamps higher levels to the last entry, so the order of this list matters.
    EXPECT_THAT(payouts, ::testing::ElementsAre(100, 300, 1000));
}

TEST(ModulesContent, EveryRollTypeHasATableThatCanDraw) {
    const auto database = ModulesDatabaseReader::LoadModules();
    const auto rolls = ModulesDatabaseReader::LoadRolls(database);
    // Walks the enum's own table of values, so a roll type added there without a roll table fails
    // here.
    for (const auto type : Utils::EnumTable<RollModuleType>::Get().values) {
        const auto table = rolls.GetItem(type);
        ASSERT_NE(table, nullptr) << static_cast<int>(type);
        // Single entries may weigh 0, but if the whole table did, the service would give its first
        // entry at each draw.
        int total = 0;
        for (const auto& entry : table->rollData) total += entry.weight;
        EXPECT_GT(total, 0) << static_cast<int>(type);
    }
    // Collected by id because one type may be listed at several levels. Comparing sizes is enough,
    // since the reader refuses entries that name a type outside the database.
    std::set<std::string> inBaseRoll;
    for (const auto& entry : rolls.GetItem(RollModuleType::BaseRoll)->rollData)
        inBaseRoll.insert(entry.rollData.module->ID);
    EXPECT_EQ(inBaseRoll.size(), database.items.size()) << "a paid roll can give every type";
}

TEST(ModulesContent, TheMergeTabOpensWithTheMergeTutorial) {
    EXPECT_EQ(ModulesDatabaseReader::LoadWindowConfig().MergeModuleTutorial, "MODULE_MERGE_1");
}

}  // namespace
