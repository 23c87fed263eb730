/*
 * Pins the order of a module list and the saved form of the equipped slots. Small helpers build
 * modules from literals and reduce a list to its ids, so an order is compared as plain strings.
 * The sorter is called directly on a constant list, then through the save data, whose switch
 * changes the order the next sort gives. The last test sends a profile through JSON text and back.
 */
#include "Meta/Modules/ModulesSorter.h"
#include "tests/src/Meta/Data/MetaDataTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::Modules::ModulesSorter;
using Meta::Modules::Data::ModuleData;
using Meta::Modules::Data::ModuleList;

std::shared_ptr<ModuleData> Module(const std::string& id, int level, int category, bool merge = false) {
    auto m = std::make_shared<ModuleData>(id, level, category);
    m->selectedForMerge = merge;
    return m;
}

std::vector<std::string> Ids(const ModuleList& list) {
    std::vector<std::string> ids;
    for (const auto& m : list) ids.push_back(m->ID);
    return ids;
}

TEST(ModulesSorter, ByTypeAndByLevel) {
    // By type, category rises first and level falls within it; by level, the level leads. Among
    // the level 2 modules of category 0 the one marked for merging comes first, while dmg2 and
    // dmg2b, equal in all but id, keep their input order.
    const ModuleList modules{
        Module("fuel3", 3, 1),       Module("dmg0", 0, 0),   Module("dmg2", 2, 0),
        Module("dmg2m", 2, 0, true), Module("speed3", 3, 3), Module("dmg2b", 2, 0),
    };
    EXPECT_EQ(Ids(ModulesSorter::SortModulesByType(modules)),
              (std::vector<std::string>{"dmg2m", "dmg2", "dmg2b", "dmg0", "fuel3", "speed3"}));
    EXPECT_EQ(Ids(ModulesSorter::SortModulesByLevel(modules)),
              (std::vector<std::string>{"speed3", "fuel3", "dmg2m", "dmg2", "dmg2b", "dmg0"}));
    EXPECT_EQ(Ids(modules)[0], "fuel3") << "the argument is left as it was";
}

TEST(ModulesSaveData, SortFollowsTheSwitch) {
    Meta::Modules::Data::ModulesSaveData data;
    data.AllModules() = {Module("dmg0", 0, 0), Module("fuel3", 3, 1)};
    data.SortModules();
    EXPECT_EQ(Ids(data.AllModules()), (std::vector<std::string>{"dmg0", "fuel3"}));
    data.SwitchSorting();
    data.SortModules();
    EXPECT_EQ(Ids(data.AllModules()), (std::vector<std::string>{"fuel3", "dmg0"}));
}

TEST(ModulesSaveData, ActiveSlotsAreKeyedByCategoryNumberWithNullForEmpty) {
    Meta::Data::MetaData meta;
    meta.ActiveModules().insert_or_assign(0, Module("module_drill", 2, 0));
    meta.ActiveModules().insert_or_assign(3, nullptr);

    const auto json = SaveSystem::Json::parse(MetaDataTests::ToText(meta));
    const auto& slots = json["modulesData"]["activeModules"];
    EXPECT_EQ(slots["$type"], "Dictionary<int,Meta.Modules.Data.ModuleData>");
    EXPECT_EQ(slots["0"]["ID"], "module_drill");
    EXPECT_TRUE(slots["3"].is_null());

    auto loaded = MetaDataTests::FromText(json.dump());
    ASSERT_EQ(loaded->ActiveModules().size(), 2u);
    EXPECT_EQ(loaded->ActiveModules().at(0)->level, 2);
    EXPECT_EQ(loaded->ActiveModules().at(3), nullptr);

    // A key must be a whole int: a category name, trailing letters or a number past the 32-bit
    // range fails the load. Each pass copies the good document, so one bad key alone causes the
    // throw.
    for (const char* badKey : {"Damage", "", "1x", "99999999999"}) {
        auto bad = json;
        bad["modulesData"]["activeModules"][badKey] = nullptr;
        EXPECT_THROW(MetaDataTests::FromText(bad.dump()), SaveSystem::SaveDataError) << badKey;
    }
}

}  // namespace
