/*
 * Exercises ModulesService from adding and rolling modules to buying, breaking, equipping and
 * merging them, and on to the values they give a run. A ModulesWorld is built for each test or
 * case; the test calls the service and then looks at the profile, the wallet, the analytics
 * events, the quest reports and the counters of the world. Records are shared pointers, so many
 * checks ask for the very same object and not for an equal one. Slots have to be created with
 * SyncSlotsCount(), and merge slots with ClearMergeModules(), before they can be filled.
 */
#include "Meta/Modules/Services/ModulesService.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "tests/src/Meta/Modules/ModulesWorld.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace ModulesTests;
using Meta::Currency::Data::GameResourceType;
using Meta::Modules::Configs::RollModuleConfig;
using Meta::Modules::Configs::RollModuleDatabase;
using Meta::Quests::QuestType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A roll table of (type id, level, weight) lines for one roll type.
struct Line {
    const char* id;
    int level;
    int weight;
};

// Builds a database with one table, so other roll types have none. The entries point at types of
// the given database, so the same database must be handed to the world. The order of the lines is
// kept and matters, because a draw adds up the weights in that order.
std::shared_ptr<RollModuleDatabase> Rolls(const Meta::Modules::Configs::ModulesDatabase& database, RollModuleType type,
                                          std::vector<Line> lines) {
    auto table = std::make_shared<RollModuleConfig>();
    for (const Line& line : lines) table->rollData.push_back({{database.GetItem(line.id), line.level}, line.weight});
    auto rolls = std::make_shared<RollModuleDatabase>();
    rolls->itemsDictionary.push_back({type, table});
    return rolls;
}

// Shows records as "id:level", which allows comparing contents where the service hands out
// separate objects.
std::vector<std::string> Ids(const ModuleList& modules) {
    std::vector<std::string> ids;
    for (const auto& m : modules) ids.push_back(m->ID + ":" + std::to_string(m->level));
    return ids;
}

// The quest reports with their int or string argument.
struct QuestLog {
    // The callback keeps a pointer to this log, so the log must not be copied or moved once built.
    // It has to be created after the world whose quests it listens to.
    explicit QuestLog(Meta::Quests::Services::QuestsWrapper& quests) {
        listener = quests.OnCheckProgress().Subscribe([this](QuestType type, float amount,
                                                             const Meta::Quests::Data::QuestArguments& arguments) {
            std::string argument;
            // A report reads as type number, amount with six decimals and first argument, as in
            // "18 1.000000 drill". If a report had both kinds of argument, the string would
            // replace the number.
            if (arguments.Ints()) argument = std::to_string(arguments.Ints()->Values.at(0));
            if (arguments.Strings()) argument = arguments.Strings()->Values.at(0);
            reports.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(amount) + " " + argument);
        });
    }
    std::vector<std::string> reports;
    core::Subscription listener;
};

// A module counts as first by its type and level together, whatever it was got from: the second
// level-1 drill comes from a trophy and is still no first, while the level-2 drill is.
TEST(ModulesService, TheFirstOfEachTypeAndLevelIsTrackedAndReported) {
    ModulesWorld w;
    w.modules->AddModule("drill", 1, "chest", true);
    w.modules->AddModule("drill", 1, "trophy", true);
    w.modules->AddModule("drill", 2, "trophy", true);

    std::vector<bool> firsts;
    for (const auto& event : w.talents.analytics->Events()) firsts.push_back(event.Parameters["is_first?"]);
    EXPECT_THAT(firsts, ElementsAre(true, false, true));
    const auto& first = w.talents.analytics->Events().front();
    EXPECT_EQ(first.Name, "module_get");
    EXPECT_EQ(first.Parameters["method"], "chest");
    // Analytics names a module by its category and type, not by the bare id kept in the profile.
    // The rarity comes from the level, here RARE for level 1.
    EXPECT_EQ(first.Parameters["id"], "damage_drill");
    EXPECT_EQ(first.Parameters["rarity"], "RARE");
    ASSERT_EQ(w.Profile().UniqueAddedModules().size(), 2u);
    // The tracked list and the inventory share one object. The playtime and session counters rely
    // on this, because they count on tracked records.
    EXPECT_EQ(w.Profile().UniqueAddedModules()[0], w.Inventory()[0]) << "the very record is tracked";
    EXPECT_EQ(w.Inventory().size(), 3u);
    EXPECT_EQ(w.updates, 3);
}

TEST(ModulesService, AnUnknownTypeIsLoggedAndAddsNothing) {
    ModulesWorld w;
    Tests::LogCapture log;
    // Tries three ways to add a module, with and without a category and through the common-module
    // call. The lookup has to fail before the profile, the events or the update signal are
    // touched.
    w.modules->AddModule("gone", 0, 0, "debug", true);
    w.modules->AddModule("gone", 0, "debug", true);
    w.modules->AddCommonModule("gone", "level_complete", true);
    EXPECT_TRUE(w.Inventory().empty());
    EXPECT_TRUE(w.Profile().UniqueAddedModules().empty());
    EXPECT_TRUE(w.EventNames().empty());
    EXPECT_EQ(w.updates, 0);
    EXPECT_THAT(log.Errors(), ::testing::Contains(HasSubstr("no module \"gone\"")));
}

// A draw multiplies the random number by the total weight and takes the first entry whose running
// sum is not below the product. With weights 1 and 1, 0.5 gives 1.0, which the first sum of 1
// reaches, so the drill is drawn; 0.5000001 gives 1.0000002 and goes on to the tank. A leading
// weight of 0 can therefore win only on a product of exactly 0.
TEST(ModulesService, WeightedDrawsAtTheEdges) {
    struct Case {
        const char* name;
        std::vector<Line> lines;
        double random;
        const char* drawn;
    };
    const std::vector<Case> cases{
        {"weight 0 second never drawn", {{"drill", 0, 5}, {"tank", 0, 0}}, 0.999999, "drill:0"},
        {"weight 0 first drawn on an exact 0", {{"drill", 0, 0}, {"tank", 0, 3}}, 0.0, "drill:0"},
        {"weight 0 first skipped above 0", {{"drill", 0, 0}, {"tank", 0, 3}}, 1e-9, "tank:0"},
        {"all weights 0 give the first", {{"tank", 1, 0}, {"drill", 0, 0}}, 0.7, "tank:1"},
        {"a running sum equal to the product", {{"drill", 0, 1}, {"tank", 0, 1}}, 0.5, "drill:0"},
        {"just past the first sum", {{"drill", 0, 1}, {"tank", 0, 1}}, 0.5000001, "tank:0"},
    };
    for (const auto& c : cases) {
        const auto database = Database();
        ModulesWorld w(database, Rolls(*database, RollModuleType::RollRare, c.lines));
        // A fixed number makes each draw repeatable, so the draw alone and the roll that adds must
        // agree on the result.
        w.modules->SetRandomSource([&] { return c.random; });
        // RollAndReturnModule() only draws, which is why the inventory is still empty after it;
        // RollModule() draws and adds to the inventory.
        const auto alone = w.modules->RollAndReturnModule(RollModuleType::RollRare);
        EXPECT_EQ(alone.module->ID + ":" + std::to_string(alone.level), c.drawn) << c.name;
        EXPECT_TRUE(w.Inventory().empty()) << c.name;
        EXPECT_THAT(Ids(w.modules->RollModule(RollModuleType::RollRare, 1)), ElementsAre(c.drawn)) << c.name;
        EXPECT_THAT(Ids(w.Inventory()), ElementsAre(c.drawn)) << c.name;
    }
}

TEST(ModulesService, ASeededGeneratorFollowsTheWeights) {
    const auto database = Database();
    ModulesWorld w(database, Rolls(*database, RollModuleType::RollCommon, {{"drill", 0, 1}, {"tank", 0, 3}}));
    // Weights of 1 and 3 make tanks three quarters of the draws, about 1500 of 2000. The limits
    // lie 100 to either side, roughly five standard deviations, because the distribution's exact
    // sequence may differ between standard libraries.
    std::mt19937 engine(7);
    w.modules->SetRandomSource([&] { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); });
    int tanks = 0;
    for (int i = 0; i < 2000; ++i)
        tanks += w.modules->RollAndReturnModule(RollModuleType::RollCommon).module->ID == "tank";
    EXPECT_GT(tanks, 1400);
    EXPECT_LT(tanks, 1600);
    EXPECT_TRUE(w.Inventory().empty()) << "a draw alone adds nothing";
}

TEST(ModulesService, ATenRollAddsTenRecordsAndRaisesOnce) {
    const auto database = Database();
    // The total weight is 5 and the tank's running sum is already 5, so no random number below 1
    // can reach the drill. The test can use the world's default source of numbers.
    ModulesWorld w(database, Rolls(*database, RollModuleType::RollX10, {{"tank", 1, 5}, {"drill", 0, 0}}));
    const ModuleList rolled = w.modules->RollModule(RollModuleType::RollX10, 10);
    ASSERT_EQ(rolled.size(), 10u);
    EXPECT_EQ(w.Inventory().size(), 10u);
    EXPECT_EQ(w.updates, 1);
    for (size_t i = 0; i < rolled.size(); ++i) {
        EXPECT_EQ(rolled[i]->ID, "tank");
        EXPECT_EQ(rolled[i]->category, 1);
        // The returned records match the added ones in content but not in identity. Code that
        // needs the owned record has to take it from the profile, since ownership goes by the
        // object.
        EXPECT_NE(rolled[i], w.Inventory()[i]) << "the result holds separate records";
    }
    for (const auto& event : w.talents.analytics->Events()) EXPECT_EQ(event.Parameters["method"], "roll10");

    // A roll of zero adds nothing but still raises the update signal, so listeners must cope with
    // an update that brings no change.
    w.modules->RollModule(RollModuleType::RollX10, 0);
    EXPECT_EQ(w.updates, 2) << "raised even for no draw";
}

TEST(ModulesService, AMissingRollTableIsLoggedAndSkipped) {
    ModulesWorld w;
    Tests::LogCapture log;
    EXPECT_TRUE(w.modules->RollModule(RollModuleType::RollEpic, 3).empty());
    // With no table there is no module to return, so the result holds a null pointer that the
    // caller must check.
    EXPECT_EQ(w.modules->RollAndReturnModule(RollModuleType::RollEpic).module, nullptr);
    EXPECT_TRUE(w.Inventory().empty());
    EXPECT_THAT(log.Errors(), ::testing::Contains(HasSubstr("no roll table for RollEpic")));
}

TEST(ModulesService, APaidRollThatCannotBePaidOpensTheShopAndChangesNothing) {
    const auto database = Database();
    ModulesWorld w(database, Rolls(*database, RollModuleType::BaseRoll, {{"drill", 0, 1}}));
    // 49 is one short of the single price of 50. Each of the two failed purchases opens the shop,
    // hence the count of 2 below.
    w.talents.wallet->AddCurrency(GameResourceType::Hard, 49);

    EXPECT_FALSE(w.modules->TryPurchaseOneModule().has_value());
    EXPECT_FALSE(w.modules->TryPurchaseX10Modules().has_value());
    EXPECT_EQ(w.commands->shopOpenings, 2);
    EXPECT_TRUE(w.Inventory().empty());
    EXPECT_EQ(w.talents.wallet->GetHardCount(), 49);
    EXPECT_EQ(w.updates, 0);

    // Brings the balance to exactly 50, which is enough: the purchase goes through and leaves 0.
    w.talents.wallet->AddCurrency(GameResourceType::Hard, 1);
    const auto bought = w.modules->TryPurchaseOneModule();
    ASSERT_TRUE(bought.has_value());
    EXPECT_EQ(bought->size(), 1u);
    EXPECT_EQ(w.talents.wallet->GetHardCount(), 0);
    EXPECT_EQ(w.LastEvent("module_get").Parameters["method"], "roll1");
}

TEST(ModulesService, BreakingPaysTheEntryOfTheLevelClampedToTheLast) {
    struct Case {
        int level;
        bool breakable;
        double payout;
    };
    // The payout index is the level, held to the last entry, so levels 2, 3 and 5 all give 1000.
    // CanBreakModule() is a separate question: BreakModule() does not ask it and pays for level 3
    // too, so a caller that wants the limit must ask first.
    for (const Case c : {Case{0, true, 100}, Case{2, true, 1000}, Case{3, false, 1000}, Case{5, false, 1000}}) {
        ModulesWorld w;
        const auto module = std::make_shared<ModuleData>("drill", c.level, 0);
        // Put straight into the inventory, so that the record exists at the wanted level without
        // going through the service's own ways of adding.
        w.Inventory().push_back(module);
        EXPECT_EQ(w.modules->CanBreakModule(module), c.breakable) << c.level;
        EXPECT_EQ(w.modules->GetBreakModulePrice(module).value, c.payout) << c.level;
        w.modules->BreakModule(module);
        EXPECT_EQ(w.talents.wallet->GetCoinsCount(), c.payout) << c.level;
        EXPECT_TRUE(w.Inventory().empty());
        EXPECT_EQ(w.LastEvent("module_destroy").Parameters["id"], "damage_drill");

        // The record has left the inventory, so the second call finds nothing to break. This keeps
        // one module from being paid for twice.
        w.modules->BreakModule(module);
        EXPECT_EQ(w.talents.wallet->GetCoinsCount(), c.payout) << "a record no longer owned pays nothing";
    }
}

TEST(ModulesService, EquippingAnInventoryElementItselfOverAnOccupiedSlot) {
    // The record is handed as the inventory's own element, which the swap reorders.
    ModulesWorld w;
    w.modules->SyncSlotsCount();
    const auto first = w.Add("drill", 1);
    w.modules->TryAddActiveModuleToFreeSlot(first);
    for (int i = 0; i < 8; ++i) w.Add("tank", 0);
    const auto second = w.Add("drill", 0);
    w.Inventory().shrink_to_fit();  // the old module's return must grow the list

    // back() refers to an element inside the list that the swap erases from and appends to. The
    // service has to hold its own pointer before it changes the list, or it could equip another
    // record than the one asked for.
    w.modules->TryAddActiveModuleToFreeSlot(w.Inventory().back());
    EXPECT_EQ(w.Profile().ActiveModules().at(0), second);
    // Nine records: the eight tanks and the drill that came back from the slot. The newly equipped
    // one must be gone from the list.
    ASSERT_EQ(w.Inventory().size(), 9u);
    EXPECT_EQ(w.Inventory().back(), first);
    EXPECT_EQ(std::count(w.Inventory().begin(), w.Inventory().end(), second), 0);
}

TEST(ModulesService, EquippingOverAnOccupiedSlotReportsReplaceThenDeployThenQuest) {
    ModulesWorld w;
    QuestLog quests(*w.talents.quests);
    w.modules->SyncSlotsCount();
    const auto first = w.Add("drill", 1);
    const auto other = w.Add("tank", 0);
    const auto second = w.Add("drill", 0);
    w.modules->TryAddActiveModuleToFreeSlot(first);
    // Gives the equipped drill one session and three units of playtime, the numbers expected in
    // the removal event further down. They are counted because this drill was the first of its
    // type and level and so is tracked.
    w.modules->IncreaseActiveModulesSession();
    for (int i = 0; i < 3; ++i) w.modules->IncreaseActiveModulesPlaytime();
    // Clears the traces of the preparation, so that the events, reports and updates checked below
    // belong to the swap alone.
    w.talents.analytics->Clear();
    quests.reports.clear();
    w.updates = 0;

    w.modules->SwitchActiveModules(0, second);
    EXPECT_EQ(w.Profile().ActiveModules().at(0), second);
    // The new module leaves the inventory and the old one is appended, so the tank that stood
    // between them is now first.
    EXPECT_EQ(w.Inventory(), (ModuleList{other, first})) << "the old module goes to the end";
    EXPECT_THAT(w.EventNames(), ElementsAre("module_remove", "module_deploy"));
    const auto& removed = w.LastEvent("module_remove").Parameters;
    EXPECT_EQ(removed["method"], "replace");
    EXPECT_EQ(removed["time"], 3);
    EXPECT_EQ(removed["sessions"], 1);
    EXPECT_EQ(removed["rarity"], "RARE");
    EXPECT_THAT(quests.reports, ElementsAre("12 1.000000 0"));
    EXPECT_EQ(w.updates, 1);

    // Another category's slot: nothing changes, but the window still hears of it.
    w.modules->SwitchActiveModules(1, first);
    EXPECT_EQ(w.Profile().ActiveModules().at(1), nullptr);
    EXPECT_EQ(w.updates, 2);

    // Emptying a slot leaves its key in place with a null record and returns the module to the end
    // of the inventory. The event says "remove", as no other module took its place.
    w.modules->RemoveModuleFromActiveSlot(0);
    EXPECT_EQ(w.Profile().ActiveModules().at(0), nullptr);
    EXPECT_EQ(w.Inventory().back(), second);
    EXPECT_EQ(w.LastEvent("module_remove").Parameters["method"], "remove");
}

TEST(ModulesService, SlotsAreKeyedByCategory) {
    ModulesWorld w;
    // A save whose only slot is Speed's, not the first category's.
    const auto engine = std::make_shared<ModuleData>("engine", 0, 3);
    w.Profile().ActiveModules().insert_or_assign(3, engine);
    // Adds the missing slots 0, 1 and 2 behind the existing one and leaves the engine in slot 3
    // alone. Counting slots instead of looking at their keys would miss that it is slot 0 that is
    // absent.
    w.modules->SyncSlotsCount();
    std::vector<int32_t> keys;
    for (const auto& [key, module] : w.Profile().ActiveModules()) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre(3, 0, 1, 2));
    EXPECT_EQ(w.Profile().ActiveModules().at(3), engine);
    EXPECT_EQ(w.Profile().ActiveModules().at(0), nullptr);

    const auto tank = w.Add("tank", 0);
    // The slot is picked by the module's category, so the tank of category 1 goes to slot 1
    // although slot 0 is empty too.
    w.modules->TryAddActiveModuleToFreeSlot(tank);
    EXPECT_EQ(w.Profile().ActiveModules().at(1), tank);
    EXPECT_EQ(w.Profile().ActiveModules().at(3), engine);

    w.modules->RemoveModuleFromActiveSlot(7);
    EXPECT_FALSE(w.Profile().ActiveModules().contains(7)) << "no slot is made for an unknown key";
}

struct MergeWorld : ModulesWorld {
    // Three drill modules of level 2 (level 3 is reached by merging), the first equipped.
    MergeWorld() {
        modules->SyncSlotsCount();
        for (int i = 0; i < 3; ++i) records.push_back(Add("drill", 2));
        modules->SwitchActiveModules(0, records[0]);
        // Sets up the three empty merge slots; TryMergeModules() does nothing without them. The
        // counters are reset last, so that a test starts from zero after this preparation.
        modules->ClearMergeModules();
        talents.analytics->Clear();
        updates = 0;
    }
    void Slot(size_t index, const std::shared_ptr<ModuleData>& module) { modules->SwitchMergeModules(index, module); }
    ModuleList records;
};

// A refused merge must leave everything as it was. Each case fills the merge slots so that one
// condition fails, and the same checks on inventory, slot, events and counters follow.
TEST(ModulesService, AMergeIsRefusedUnlessThreeDistinctOwnedMatchingRecordsCanGoUp) {
    struct Case {
        const char* name;
        std::function<void(MergeWorld&)> setUp;
    };
    const std::vector<Case> cases{
        {"an empty slot",
         [](MergeWorld& w) {
             w.Slot(0, w.records[0]);
             w.Slot(1, w.records[1]);
         }},
        {"the same record twice",
         [](MergeWorld& w) {
             w.Slot(0, w.records[0]);
             w.Slot(1, w.records[1]);
             // Two different records in three slots: counting filled slots would accept this, so
             // the service has to compare the records themselves.
             w.Slot(2, w.records[1]);
         }},
        {"another level",
         [](MergeWorld& w) {
             w.Slot(0, w.records[0]);
             w.Slot(1, w.records[1]);
             w.Slot(2, w.Add("drill", 1));
         }},
        {"another type",
         [](MergeWorld& w) {
             w.Slot(0, w.records[0]);
             w.Slot(1, w.records[1]);
             // The tank also has level 2, so the type is the only difference from the two drills.
             w.Slot(2, w.Add("tank", 2));
         }},
        {"a record no longer owned",
         [](MergeWorld& w) {
             // Same type and level as the others, but neither in the inventory nor in an active
             // slot, so matching by content is not enough.
             auto stray = std::make_shared<ModuleData>("drill", 2, 0);
             w.Slot(0, w.records[0]);
             w.Slot(1, w.records[1]);
             w.Slot(2, stray);
         }},
        {"a next level not reached by merging",
         [](MergeWorld& w) {
             // Three owned, equal drills of level 1, refused because level 2 of this type is not
             // marked as reached by merging.
             w.Slot(0, w.Add("drill", 1));
             w.Slot(1, w.Add("drill", 1));
             w.Slot(2, w.Add("drill", 1));
         }},
        {"the last level",
         [](MergeWorld& w) {
             // Level 3 is the last for this type, so there is no next level to look at; the
             // service must notice this before it reads one.
             w.Slot(0, w.Add("drill", 3));
             w.Slot(1, w.Add("drill", 3));
             w.Slot(2, w.Add("drill", 3));
         }},
    };
    for (const auto& c : cases) {
        MergeWorld w;
        c.setUp(w);
        // The state is copied after the set-up, since some cases add records of their own and
        // would otherwise look like a change.
        const ModuleList inventory = w.Inventory();
        const auto equipped = w.Profile().ActiveModules().at(0);
        const auto events = w.EventNames().size();
        const int updates = w.updates;
        w.modules->TryMergeModules();
        EXPECT_EQ(w.Inventory(), inventory) << c.name;
        EXPECT_EQ(w.Profile().ActiveModules().at(0), equipped) << c.name;
        EXPECT_EQ(w.EventNames().size(), events) << c.name;
        EXPECT_EQ(w.updates, updates) << c.name;
        EXPECT_EQ(w.merges, 0) << c.name;
    }
    ModulesWorld unsized;
    unsized.modules->TryMergeModules();
    EXPECT_EQ(unsized.merges, 0) << "without the three merge slots";
}

TEST(ModulesService, AMergeConsumesTheThreeAndAnEquippedOneLeavesItsSlot) {
    MergeWorld w;
    QuestLog quests(*w.talents.quests);
    const auto other = w.Add("tank", 0);
    w.talents.analytics->Clear();
    w.updates = 0;
    // The first record sits in an active slot and the other two in the inventory. Both places
    // count as owned for a merge.
    for (size_t i = 0; i < 3; ++i) w.Slot(i, w.records[i]);
    EXPECT_TRUE(w.records[0]->selectedForMerge);
    w.updates = 0;

    w.modules->TryMergeModules();
    EXPECT_EQ(w.Profile().ActiveModules().at(0), nullptr);
    // The inventory held the two unequipped drills and the tank. The merge takes the two drills
    // out and appends the new one, which leaves the tank first and the level-3 drill last.
    ASSERT_EQ(w.Inventory().size(), 2u);
    EXPECT_EQ(w.Inventory()[0], other);
    EXPECT_EQ(w.Inventory()[1]->ID, "drill");
    EXPECT_EQ(w.Inventory()[1]->level, 3);
    EXPECT_THAT(w.EventNames(), ElementsAre("module_merge", "module_get"));
    EXPECT_EQ(w.LastEvent("module_merge").Parameters["rarity"], "LEGENDARY");
    EXPECT_EQ(w.LastEvent("module_get").Parameters["method"], "merge");
    EXPECT_THAT(quests.reports, ElementsAre("18 1.000000 drill"));
    EXPECT_EQ(w.updates, 4) << "one per consumed record and one for the new module";
    EXPECT_EQ(w.merges, 1);
    EXPECT_THAT(w.modules->MergeModules(), ElementsAre(nullptr, nullptr, nullptr));
    // The test still holds the consumed record, so it can see that the selection mark was cleared
    // on it as well.
    EXPECT_FALSE(w.records[0]->selectedForMerge);
}

TEST(ModulesService, MergeCandidatesFollowTheFirstChosenModule) {
    ModulesWorld w;
    w.modules->SyncSlotsCount();
    w.modules->ClearMergeModules();
    const auto drill0 = w.Add("drill", 0);
    const auto drill0b = w.Add("drill", 0);
    w.Add("drill", 1);   // its next level is not reached by merging
    w.Add("engine", 0);  // no next level
    const auto tank0 = w.Add("tank", 0);
    const auto equipped = w.Add("drill", 0);
    w.modules->SwitchActiveModules(0, equipped);

    // Candidates are the modules whose next level is reached by merging. The equipped drill is
    // among them and stands with the other drills, before the tank, although it is not in the
    // inventory.
    EXPECT_THAT(Ids(w.modules->GetAllModules(true)), ElementsAre("drill:0", "drill:0", "drill:0", "tank:0"));
    // The module goes into the middle slot to show that the first filled slot sets the filter, not
    // slot 0. From then on just the drills of level 0 remain.
    w.modules->SwitchMergeModules(1, drill0);
    EXPECT_EQ(w.modules->GetAllModules(true), (ModuleList{drill0, drill0b, equipped}));
    // Without the merge filter the list has five entries: six modules were added and the equipped
    // one has left the inventory.
    EXPECT_EQ(w.modules->GetAllModules(false).size(), 5u);
}

TEST(ModulesService, DroneParametersAddTalentsAndModulesThenTheModulesMultipliers) {
    auto tree = std::make_shared<TalentsTests::TalentTreeData>();
    // One owned talent gives 10 damage, a damage multiplier of 1 and 4.9 speed. If the talent's
    // multiplier were applied as well, the damage would come out above the expected 22.
    tree->startNode = TalentsTests::Node(
        "base_talent",
        {TalentsTests::Level(0, {},
                             TalentsTests::Components(R"([{"type": "PlayerAddDamageRequest", "value": {"Value": 10}},
            {"type": "PlayerMultiplyDamage", "value": {"Value": 1}}, {"type": "PlayerAddSpeedPlanetRequest", "value": {"Value": 4.9}}])"))},
        {}, true);
    tree->startFocusNode = tree->startNode;
    tree->SetupAllTalentsList();
    ModulesWorld w(Database(), std::make_shared<RollModuleDatabase>(), tree);
    w.Profile().TryAddTalent("base_talent");
    w.modules->SyncSlotsCount();
    w.modules->SwitchActiveModules(0, w.Add("drill", 1));
    w.modules->SwitchActiveModules(1, w.Add("tank", 0));

    std::vector<std::string> rows;
    // The cast to int drops the fraction, so the speed of 4.9 appears as 4. The rows come in a
    // fixed order that the expectation below relies on.
    for (const auto& row : w.modules->GetDroneParametersData())
        rows.push_back(row.parameterName + " " + std::to_string(static_cast<int>(row.value)));
    // 10 + 5 and 15 x 0.5 from the module only: 22.5, rounded down.
    EXPECT_THAT(rows, ElementsAre("DAMAGE 22", "CAPACITY 0", "SPEED 4", "FUEL 10"));
}

TEST(ModulesService, TheRunSkipsUnknownModulesAndClampsLevels) {
    ModulesWorld w;
    Tests::LogCapture log;
    // Both records are written straight into the slots, as a loaded save could hold them, so the
    // service gets no chance to refuse them on the way in.
    w.Profile().ActiveModules().insert_or_assign(0, std::make_shared<ModuleData>("gone", 0, 0));
    w.Profile().ActiveModules().insert_or_assign(1, std::make_shared<ModuleData>("tank", 9, 1));
    // A module brings the data of the levels up to its own. Level 9 is held to the tank's last
    // level, 2, which gives levels 0, 1 and 2, while the unknown module adds nothing but a log
    // entry.
    const auto levels = w.modules->GetActiveEcsModulesData();
    EXPECT_EQ(levels.size(), 3u) << "the tank's three levels";
    EXPECT_THAT(log.Errors(), ::testing::Contains(HasSubstr("\"gone\" is not in the database")));
    EXPECT_NO_THROW(w.modules->GetDroneParametersData());
}

TEST(ModulesService, CountersCountOnlyTrackedRecords) {
    ModulesWorld w;
    w.modules->SyncSlotsCount();
    // As the first drill of level 0, this record also enters the tracked list, so the slot and the
    // list share one object.
    const auto tracked = w.Add("drill", 0);
    w.modules->SwitchActiveModules(0, tracked);
    // A record from a save whose first of its kind was never tracked.
    const auto untracked = std::make_shared<ModuleData>("tank", 2, 1);
    untracked->playtime = 40;
    w.Profile().ActiveModules().at(1) = untracked;

    w.modules->IncreaseActiveModulesSession();
    w.modules->IncreaseActiveModulesPlaytime();
    w.modules->IncreaseActiveModulesPlaytime();
    EXPECT_EQ(tracked->sessions, 1);
    EXPECT_EQ(tracked->playtime, 2);
    // The field keeps its saved 40, as the record is not in the tracked list. GetModulePlaytime()
    // goes by the tracked records and not by this field, so it answers 0 for the same module.
    EXPECT_EQ(untracked->playtime, 40);
    EXPECT_EQ(w.modules->GetModulePlaytime(untracked), 0);
    EXPECT_EQ(w.modules->GetModuleSessions(tracked), 1);
}

}  // namespace
