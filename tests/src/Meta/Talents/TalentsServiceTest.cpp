/*
 * Checks the talents service over one hand-built tree: purchases, level indices, availability,
 * categories, opened levels and the indicator for affordable talents. Tests put levels into the
 * profile directly with Open or buy them through the service, then compare the service's answers
 * with the wallet, the resources and the recorded quest and analytics reports. A level index is -1
 * for a talent that is not opened and 0 for its first level, and most expected numbers here follow
 * from that. Two tests also read the same levels through the source that supplies a run.
 */
#include "Meta/Talents/Services/TalentsService.h"

#include "Game/Talents/Services/ProfileOpenedTalentsSource.h"
#include "tests/src/Meta/Talents/TalentsWorld.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace TalentsTests;
using Meta::Quests::QuestType;
using Meta::Talents::TalentsCategory;

constexpr const char* kStone = "stone";
constexpr const char* kIron = "iron_ore";

// The root; "fuel" (5 core levels, the second priced with stone on two lines, the
// third without components) after the root; "single" (one free level, no
// prerequisites); "free5" (five free levels); and one craft node.
std::shared_ptr<TalentTreeData> Tree() {
    auto tree = std::make_shared<TalentTreeData>();
    tree->startNode = Node(
        "base_talent", {Level(0, {}, Components(R"([{"type": "AddFuelRequest", "value": {"Value": 50}}])"))}, {}, true);
    // Stone and iron are priced per line: the second fuel level asks for 10 + 15 = 25 stone in
    // total, 5 iron and 100 coins. Of the five levels, indices 0, 1 and 3 carry components while 2
    // and 4 carry none; the counts in the level tests depend on this pattern.
    tree->droneTalents = {
        Node("fuel",
             {Level(0, {{kStone, 20}}, Components(R"([{"type": "AddFuelRequest", "value": {"Value": 25}}])")),
              Level(100, {{kStone, 10}, {kIron, 5}, {kStone, 15}},
                    Components(R"([{"type": "AddDroneLevelRequest", "value": {"Value": 1}}])")),
              Level(50), Level(0, {}, Components(R"([{"type": "AddDroneLevelRequest", "value": {"Value": 2}},
                                          {"type": "AddFuelRequest", "value": {"Value": 5}}])")),
              Level(0)},
             {"base_talent"}, true),
        Node("single", {Level(10)}),
        Node("free5", {Level(0), Level(0), Level(0), Level(0), Level(0)}),
    };
    tree->craftTalents = {Node("smelter", {Level(0, {}, Components(R"([{"type": "UnlockMelting"}])"))}, {"fuel"})};
    tree->startFocusNode = tree->startNode;
    // Called after the lists and the root are filled. The combined list also holds the root, which
    // is in neither category list.
    tree->SetupAllTalentsList();
    return tree;
}

void Open(TalentsWorld& w, const std::string& id, int index) {
    // The first call for an id stores index 0 and each further call raises it by one, so reaching
    // an index takes index + 1 calls. An index of -1 makes no call and leaves the talent unopened.
    for (int i = 0; i <= index; ++i) w.world.profile->TryAddTalent(id);
}

struct PurchaseCase {
    const char* name;
    const char* id;
    int openedIndex;  // -1: not opened
    // Balances owned before the attempt. In the rows that succeed, stone and iron must match the
    // price exactly, because the test expects none of either to be left.
    double coins, stone, iron;
    bool bought;
};

// Every refusal leaves coins, resources, the level and every report as they were.
TEST(TalentsServicePurchase, ChecksInOrderAndSpendsNothingOnAnyRefusal) {
    const PurchaseCase cases[] = {
        {"at its maximum level, though affordable", "single", 0, 100, 100, 100, false},
        {"first level, one stone short", "fuel", -1, 100, 19, 0, false},
        {"first level, exactly paid", "fuel", -1, 0, 20, 0, true},
        {"second level, coins one short", "fuel", 0, 99, 100, 100, false},
        {"second level, iron one short", "fuel", 0, 100, 100, 4, false},
        // Each stone line alone is covered, their sum is not: no partial payment.
        {"second level, stone listed twice, sum one short", "fuel", 0, 100, 24, 5, false},
        {"second level, stone listed twice, sum owned", "fuel", 0, 100, 25, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, so balances and reports do not leak from one row into the
        // next.
        TalentsWorld w(Tree());
        Open(w, c.id, c.openedIndex);
        w.wallet->AddCoins(c.coins);
        w.resources->AddResource(kStone, c.stone);
        w.resources->AddResource(kIron, c.iron);
        std::vector<bool> removals;
        auto removalResults = w.wallet->OnRemoveCurrencyResult().Subscribe([&](bool ok) { removals.push_back(ok); });
        int unlocked = 0;
        auto unlocks = w.talents->OnTalentUnlocked().Subscribe([&](const std::string&, const auto&) { ++unlocked; });
        // Both answers are read before the purchase, since buying changes the level and the
        // balances they depend on.
        const bool wasMax = w.talents->IsTalentMaxLevel(c.id);
        const bool affordable = w.talents->IsCanPurchaseTalent(c.id);

        const bool bought = w.talents->TryPurchaseTalent(c.id, "default");

        EXPECT_EQ(bought, c.bought);
        EXPECT_EQ(affordable, c.bought) << "affordability agrees with the purchase";
        // Holds because the row for "single" is the only one that starts at its last level; a new
        // row that starts at a maximum must change this check.
        EXPECT_EQ(wasMax, std::string(c.id) == "single");
        if (!bought) {
            EXPECT_EQ(w.talents->GetTalentIndex(c.id), c.openedIndex);
            EXPECT_EQ(w.wallet->GetCoinsCount(), c.coins);
            EXPECT_EQ(w.resources->GetResourceCount(kStone), c.stone);
            EXPECT_EQ(w.resources->GetResourceCount(kIron), c.iron);
            EXPECT_TRUE(w.questReports.empty());
            EXPECT_TRUE(w.analytics->Events().empty());
            EXPECT_EQ(unlocked, 0);
            // Only a refusal by the wallet itself reports a failed removal.
            const bool coinsRefused = std::string(c.name).find("coins") != std::string::npos;
            // The case is picked by the word "coins" in its name, so renaming rows can change the
            // expectation. An empty list in the other refusals shows that the maximum level and
            // the resources are checked before the wallet is asked to remove anything.
            EXPECT_EQ(removals, coinsRefused ? std::vector<bool>{false} : std::vector<bool>{});
        } else {
            EXPECT_EQ(w.talents->GetTalentIndex(c.id), c.openedIndex + 1);
            // The level bought is the one after the opened index: from -1 it is talentData[0],
            // from 0 it is talentData[1], whose 100 coins leave 0 of the 100 given.
            const auto& paid = w.talents->GetTalent(c.id).talentData[static_cast<size_t>(c.openedIndex + 1)];
            EXPECT_EQ(w.wallet->GetCoinsCount(), c.coins - paid.coinsPrice);
            EXPECT_EQ(w.resources->GetResourceCount(kStone), 0);
            EXPECT_EQ(w.resources->GetResourceCount(kIron), 0);
            EXPECT_EQ(unlocked, 1);
        }
    }
}

TEST(TalentsServicePurchase, LevelIndexGoesFromMinusOneUpAndStatisticsGetTheLevelNumber) {
    TalentsWorld w(Tree());
    std::vector<const TalentNodeLevelData*> unlockedLevels;
    auto unlocks =
        w.talents->OnTalentUnlocked().Subscribe([&](const std::string& id, const TalentNodeLevelData& level) {
            EXPECT_EQ(id, "free5");
            // Addresses are kept, not copies, so the later comparison proves that the event hands
            // out the node's own level data.
            unlockedLevels.push_back(&level);
        });
    EXPECT_EQ(w.talents->GetTalentIndex("free5"), -1);
    EXPECT_FALSE(w.talents->HasTalent("free5"));

    for (int expected = 0; expected < 3; ++expected) {
        ASSERT_TRUE(w.talents->TryPurchaseTalent("free5", "hard"));
        EXPECT_EQ(w.talents->GetTalentIndex("free5"), expected);
        EXPECT_EQ(w.world.profile->GetTalentLevelIndex("free5"), expected) << "the entry starts at 0";
    }
    const auto& node = w.talents->GetTalent("free5");
    EXPECT_THAT(unlockedLevels, ::testing::ElementsAre(&node.talentData[0], &node.talentData[1], &node.talentData[2]));
    std::vector<int> levels;
    for (const auto& event : w.analytics->Events()) {
        EXPECT_EQ(event.Name, "talent_unlocked");
        EXPECT_EQ(event.Parameters["id"], "free5");
        EXPECT_EQ(event.Parameters["method"], "hard");
        EXPECT_TRUE(event.Parameters.contains("playtime"));
        levels.push_back(event.Parameters["level"].get<int>());
    }
    // A node with several levels reports index + 1, so indices 0, 1 and 2 become 1, 2 and 3.
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(w.questReports.size(), 3u);
    EXPECT_EQ(w.questReports[0], std::make_tuple(QuestType::OpenTalent, 1.f, std::string("free5")));
}

TEST(TalentsServicePurchase, ASingleLevelNodeReportsLevelZeroAndEndsAtItsMaximum) {
    TalentsWorld w(Tree());
    EXPECT_FALSE(w.talents->IsTalentMaxLevel("single")) << "-1 >= 0 is false";
    w.wallet->AddCoins(10);
    ASSERT_TRUE(w.talents->TryPurchaseTalent("single", "RV"));
    EXPECT_TRUE(w.talents->IsTalentMaxLevel("single"));
    ASSERT_EQ(w.analytics->Events().size(), 1u);
    // A node with one level reports 0 here, unlike "free5", whose first purchase reports 1.
    EXPECT_EQ(w.analytics->Events()[0].Parameters["level"], 0);
    EXPECT_FALSE(w.talents->TryPurchaseTalent("single", "RV"));
    EXPECT_FALSE(w.talents->IsCanPurchaseTalent("single")) << "nothing left to buy";
}

TEST(TalentsServiceQueries, AvailabilityFollowsPrerequisitesOnly) {
    TalentsWorld w(Tree());
    // This node costs 10 coins and the test adds none, so availability does not look at the price.
    EXPECT_TRUE(w.talents->IsTalentAvailableToUnlock("single")) << "no prerequisites, nothing opened";
    EXPECT_FALSE(w.talents->IsTalentAvailableToUnlock("fuel"));
    w.world.profile->TryAddTalent("base_talent");
    EXPECT_TRUE(w.talents->IsTalentAvailableToUnlock("fuel"));
    EXPECT_FALSE(w.talents->IsTalentAvailableToUnlock("smelter"));
    // An id that the tree does not hold throws, whereas a known but unopened one gives -1.
    EXPECT_THROW(w.talents->GetTalentIndex("unknown"), std::out_of_range);
}

TEST(TalentsServiceQueries, CategoriesComeFromTheTreeLists) {
    TalentsWorld w(Tree());
    // The root is in neither category list and still counts as a drone skill, as does the empty
    // node below: that category is the answer for whatever is not a craft talent.
    EXPECT_EQ(w.talents->GetTalentCategory(*w.tree->startNode), TalentsCategory::DroneSkills);
    EXPECT_EQ(w.talents->GetTalentCategory(w.talents->GetTalent("smelter")), TalentsCategory::CraftSkills);
    EXPECT_EQ(w.talents->GetTalentCategory(w.talents->GetTalent("fuel")), TalentsCategory::DroneSkills);
    TalentNodeData stranger;
    EXPECT_EQ(w.talents->GetTalentCategory(stranger), TalentsCategory::DroneSkills);
}

TEST(TalentsServiceQueries, RepeatedIdsAreRefused) {
    auto tree = Tree();
    // Added straight to the combined list, after it was set up, so that the id occurs twice when
    // the world is built.
    tree->allTalents.push_back(Node("single", {Level(0)}));
    // The pointer is assigned only if construction succeeds. After the expected throw it is still
    // null and the delete does nothing; if no exception came, the delete would free the world.
    TalentsWorld* none = nullptr;
    EXPECT_THROW(none = new TalentsWorld(tree), std::invalid_argument);
    delete none;
}

// Core levels are 0 .. index of each opened core node, also the levels without
// components; the category query and the drone level skip those.
TEST(TalentsServiceLevels, CoreLevelsAreZeroToTheIndexAndLevelsWithoutComponentsAreSkipped) {
    TalentsWorld w(Tree());
    Open(w, "base_talent", 0);
    Open(w, "fuel", 2);
    Open(w, "free5", 4);  // not a core node
    const auto& fuel = w.talents->GetTalent("fuel");

    const auto core = w.talents->GetOpenedEcsCoreTalentsData();
    // One root level plus fuel indices 0 to 2 makes four, with the root first.
    ASSERT_EQ(core.size(), 4u);
    EXPECT_EQ(core[0].EcsComponents, w.tree->startNode->talentData[0].EcsComponents);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(core[i + 1].EcsComponents, fuel.talentData[i].EcsComponents);
    EXPECT_EQ(core[3].EcsComponents, nullptr) << "a level without components is still a core level";
    // The drone level adds up the values of the opened drone level components: only fuel index 1
    // contributes so far, with 1.
    EXPECT_EQ(w.talents->GetDroneLevel(), 1) << "and the drone level skips it";

    const auto drone = w.talents->GetOpenedEcsTalentsData(TalentsCategory::DroneSkills);
    // Fuel indices 0 and 1 remain: index 2 has no components, and neither does any level of
    // "free5".
    ASSERT_EQ(drone.size(), 2u) << "levels without components are left out, the root is in no list";
    EXPECT_EQ(drone[1].EcsComponents, fuel.talentData[1].EcsComponents);
    const auto all = w.talents->GetOpenedEcsTalentsData(static_cast<TalentsCategory>(7));
    // The root's level joins the two from fuel, because the walk over the combined list includes
    // the root.
    EXPECT_EQ(all.size(), 3u) << "another value walks every node";

    w.world.profile->TryAddTalent("fuel");
    // Index 3 is now opened and adds 2 to the earlier 1.
    EXPECT_EQ(w.talents->GetDroneLevel(), 3);
}

TEST(TalentsServiceLevels, TheRunGetsTheSameLevelsWithoutTheEmptyOnes) {
    TalentsWorld w(Tree());
    Open(w, "base_talent", 0);
    Open(w, "fuel", 2);
    // An id in the profile that the tree does not know must be left out of the result, not fail
    // the run.
    w.world.profile->TryAddTalent("not_in_tree");
    Game::Talents::Services::ProfileOpenedTalentsSource source(w.talents);
    const auto talents = source.GetOpenedCoreTalents();
    ASSERT_EQ(talents.size(), 2u);
    EXPECT_EQ(talents[0].Id, "base_talent");
    EXPECT_EQ(talents[1].Id, "fuel");
    EXPECT_EQ(talents[1].Level, 2);
    const auto fuelLevels = talents[1].OpenedLevels();
    // The stored index stays 2, but only indices 0 and 1 have components, so the list of levels
    // can be shorter than index + 1.
    ASSERT_EQ(fuelLevels.size(), 2u);
    EXPECT_EQ(fuelLevels[1], w.talents->GetTalent("fuel").talentData[1].EcsComponents);
}

TEST(TalentsServiceLevels, AStoredIndexPastTheLastLevelCountsAsTheLastWithOneWarning) {
    TalentsWorld w(Tree());
    // The last index of fuel is 4, so a stored 9 lies past the end.
    Open(w, "fuel", 9);
    // Capturing starts before the first read of the levels, since it is reading them that gives
    // the warning.
    Tests::LogCapture log;
    const auto core = w.talents->GetOpenedEcsCoreTalentsData();
    ASSERT_EQ(core.size(), 5u) << "all five levels of fuel, none past them";
    EXPECT_EQ(core[4].EcsComponents, w.talents->GetTalent("fuel").talentData[4].EcsComponents);
    // Indices 0, 1 and 3 have components; their drone levels, 1 and 2, give the 3 expected below.
    EXPECT_EQ(w.talents->GetOpenedEcsTalentsData(TalentsCategory::DroneSkills).size(), 3u)
        << "the levels with components";
    EXPECT_EQ(w.talents->GetDroneLevel(), 3);
    EXPECT_TRUE(w.talents->IsTalentMaxLevel("fuel"));
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line) { return line.find("fuel. 9") != std::string::npos; }),
              1)
        << "one warning, however often the levels are read";

    Game::Talents::Services::ProfileOpenedTalentsSource source(w.talents);
    const auto talents = source.GetOpenedCoreTalents();
    ASSERT_EQ(talents.size(), 1u);
    EXPECT_EQ(talents[0].OpenedLevels().size(), 3u) << "the run: the defined levels with components";
}

// Resource changes and purchases re-evaluate HasTalentsToPurchase; coins alone do not.
TEST(TalentsServiceIndicator, ReEvaluatesOnResourceChangesAndPurchasesNotOnCoins) {
    auto tree = std::make_shared<TalentTreeData>();
    tree->startNode = Node("base_talent", {Level(0)});
    // Each level costs 5 coins and 20 stone, so the 10 coins and 40 stone added later pay for
    // exactly both.
    tree->droneTalents = {Node("fuel", {Level(5, {{kStone, 20}}), Level(5, {{kStone, 20}})}, {"base_talent"})};
    tree->SetupAllTalentsList();
    TalentsWorld w(tree);
    w.world.profile->TryAddTalent("base_talent");
    int raised = 0;
    auto changes = w.talents->HasTalentsToPurchaseChange().Subscribe([&] { ++raised; });
    EXPECT_FALSE(w.talents->HasTalentsToPurchase()) << "false before the first evaluation";

    w.talents->Initialize();
    // The event is raised by each evaluation, even when the answer stays false as it does here, so
    // listeners must read the value again and not assume that it flipped.
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(w.talents->HasTalentsToPurchase());

    w.resources->AddResource(kStone, 40);
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(w.talents->HasTalentsToPurchase()) << "no coins yet";

    w.wallet->AddCoins(10);
    EXPECT_EQ(raised, 2) << "coins alone do not re-evaluate";
    EXPECT_FALSE(w.talents->HasTalentsToPurchase());

    // Iron is in no price. Its change only triggers the evaluation that finally notices the coins
    // added before.
    w.resources->AddResource(kIron, 1);
    EXPECT_EQ(raised, 3);
    EXPECT_TRUE(w.talents->HasTalentsToPurchase());

    ASSERT_TRUE(w.talents->TryPurchaseTalent("fuel", "default"));
    EXPECT_EQ(raised, 5) << "the payment's resource change and the purchase";
    // The first purchase leaves 5 coins and 20 stone, just enough for the second level.
    EXPECT_TRUE(w.talents->HasTalentsToPurchase());
    ASSERT_TRUE(w.talents->TryPurchaseTalent("fuel", "default"));
    EXPECT_FALSE(w.talents->HasTalentsToPurchase()) << "everything at its maximum";

    w.talents->Dispose();
    const int before = raised;
    w.resources->AddResource(kStone, 1);
    EXPECT_EQ(raised, before) << "not listening after Dispose";
}

}  // namespace
