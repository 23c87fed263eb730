/*
 * Checks that duplicates are counted per type and level, from the inventory at Initialize() and
 * from later changes until Dispose().
 */
#include "Meta/Modules/Services/ModulesDuplicateProvider.h"

#include "tests/src/Meta/Modules/ModulesWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace ModulesTests;

TEST(ModulesDuplicateProvider, CountsTheInventoryByTypeAndLevelButNotTheActiveSlots) {
    ModulesWorld w;
    Meta::Modules::Services::ModulesDuplicateProvider duplicates(w.modules);
    w.modules->SyncSlotsCount();
    w.Add("drill", 0);
    w.Add("drill", 0);
    w.Add("drill", 1);
    w.Add("tank", 0);
    duplicates.Initialize();
    EXPECT_TRUE(duplicates.HasDuplicates(2));
    EXPECT_FALSE(duplicates.HasDuplicates(3)) << "levels are counted apart";

    w.modules->AddModule("drill", 0, "debug", true);
    EXPECT_TRUE(duplicates.HasDuplicates(3));
    w.modules->SwitchActiveModules(0, w.Inventory().front());
    EXPECT_FALSE(duplicates.HasDuplicates(3)) << "an equipped module is not a duplicate";

    duplicates.Dispose();
    // The inventory holds three level-0 drills again, 3 - 1 equipped + 1 added, yet the answer
    // stays false because changes are no longer followed.
    w.modules->AddModule("drill", 0, "debug", true);
    EXPECT_FALSE(duplicates.HasDuplicates(3)) << "no counting after disposal";
}

}  // namespace
