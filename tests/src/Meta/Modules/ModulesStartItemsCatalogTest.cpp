/*
 * Checks the start-item catalog against the test world's module database, and the mapping from a
 * module level to its rarity name.
 */
#include "Meta/Modules/Services/ModulesStartItemsCatalog.h"

#include "Meta/Modules/RollRarityNames.h"
#include "tests/src/Meta/Modules/ModulesWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace ModulesTests;

TEST(ModulesStartItemsCatalog, KnowsTheDatabasesTypesAndGrantsThroughTheService) {
    ModulesWorld w;
    Meta::Modules::Services::ModulesStartItemsCatalog catalog(w.modules);
    EXPECT_EQ(catalog.GetModuleLevelsCount("drill"), 4);
    EXPECT_EQ(catalog.GetModuleLevelsCount("gone"), std::nullopt);
    EXPECT_FALSE(catalog.HasTalent("base_talent"));

    // The call passes no category, so the 1 checked below has to be looked up from the type id;
    // one grant also means one update.
    catalog.AddModule("tank", 2, "start", true);
    ASSERT_EQ(w.Inventory().size(), 1u);
    EXPECT_EQ(w.Inventory()[0]->category, 1) << "the type's category";
    EXPECT_EQ(w.LastEvent("module_get").Parameters["method"], "start");
    EXPECT_EQ(w.updates, 1);
}

TEST(RollRarityNames, ByLevelWithTheLastForHigherLevels) {
    // Level 4 has the last name, and 9 gets the same one, so a level above the named ones is still
    // a valid argument.
    const std::vector<std::pair<int, const char*>> cases{{0, "COMMON"},    {1, "RARE"},        {2, "EPIC"},
                                                         {3, "LEGENDARY"}, {4, "LEGENDARY S"}, {9, "LEGENDARY S"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(Meta::Modules::RollRarityNames::ToRarityName(level), name);
}

}  // namespace
