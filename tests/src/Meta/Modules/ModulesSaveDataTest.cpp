/*
 * Writes the modules part of the player's record to JSON and reads it back, checking that lists,
 * slots and the sort flag survive. Loading makes new objects, so contents are compared as text
 * where pointers no longer match.
 */
#include "Meta/Modules/Data/ModulesSaveData.h"

#include "tests/src/Meta/Data/MetaDataTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::Modules::Data::ModuleData;

// Gives "id:level" for each record in list order. It reads through each pointer, so it suits the
// two lists but not the slots, which may hold null.
std::vector<std::string> Ids(const Meta::Modules::Data::ModuleList& list) {
    std::vector<std::string> ids;
    for (const auto& m : list) ids.push_back(m->ID + ":" + std::to_string(m->level));
    return ids;
}

TEST(ModulesSaveData, AFreshRecordSavesEmpty) {
    const auto json = SaveSystem::Json::parse(MetaDataTests::ToText(Meta::Data::MetaData{}))["modulesData"];
    EXPECT_EQ(json["allModules"]["$values"].size(), 0u);
    EXPECT_EQ(json["uniqueAddedModules"]["$values"].size(), 0u);
    // Slots are saved as an object keyed by slot, not as a "$values" array, so the type entry
    // counts towards its size even when there are no slots.
    EXPECT_EQ(json["activeModules"].size(), 1u) << "only its \"$type\"";
    EXPECT_EQ(json["alternativeSorting"], false);
}

TEST(ModulesSaveData, RoundTripKeepsRecordsSlotsInTheirOrderAndTheSortFlag) {
    Meta::Data::MetaData meta;
    auto drill = std::make_shared<ModuleData>("module_drill", 0, 0);
    auto tank = std::make_shared<ModuleData>("module_tank", 3, 1);
    tank->selectedForMerge = true;
    auto engine = std::make_shared<ModuleData>("module_engine", 2, 3);
    engine->playtime = 75;
    engine->sessions = 4;
    meta.AllModules() = {drill, tank};
    meta.UniqueAddedModules() = {drill, tank, engine};
    // Slot 3 goes in before slot 0 to show that insertion order is kept and not the order of the
    // keys. The null shows that an empty slot is saved as well.
    meta.ActiveModules().insert_or_assign(3, engine);
    meta.ActiveModules().insert_or_assign(0, nullptr);
    meta.ModulesData().SwitchSorting();

    const auto loaded = MetaDataTests::FromText(MetaDataTests::ToText(meta));
    EXPECT_THAT(Ids(loaded->AllModules()), ::testing::ElementsAre("module_drill:0", "module_tank:3"));
    EXPECT_TRUE(loaded->AllModules()[1]->selectedForMerge);
    EXPECT_EQ(loaded->AllModules()[1]->category, 1);
    EXPECT_THAT(Ids(loaded->UniqueAddedModules()),
                ::testing::ElementsAre("module_drill:0", "module_tank:3", "module_engine:2"));
    // Before saving, both lists shared one drill object. After loading, a change to one copy does
    // not reach the other.
    EXPECT_NE(loaded->UniqueAddedModules()[0], loaded->AllModules()[0]) << "separate records after loading";
    std::vector<int32_t> keys;
    for (const auto& [key, module] : loaded->ActiveModules()) keys.push_back(key);
    EXPECT_THAT(keys, ::testing::ElementsAre(3, 0));
    EXPECT_EQ(loaded->ActiveModules().at(3)->playtime, 75);
    EXPECT_EQ(loaded->ActiveModules().at(3)->sessions, 4);
    EXPECT_EQ(loaded->ActiveModules().at(0), nullptr);
    EXPECT_TRUE(loaded->ModulesData().AlternativeSorting());

    // The loaded flag picks the order: by level, the level-3 tank first.
    loaded->ModulesData().SortModules();
    EXPECT_THAT(Ids(loaded->AllModules()), ::testing::ElementsAre("module_tank:3", "module_drill:0"));
    loaded->ModulesData().SwitchSorting();
    loaded->ModulesData().SortModules();
    EXPECT_THAT(Ids(loaded->AllModules()), ::testing::ElementsAre("module_drill:0", "module_tank:3"));
}

}  // namespace
