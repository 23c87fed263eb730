/*
 * Checks how the base missions service fills its places from the configured list, pays a claim,
 * refuses one that comes early, twice or without a receiver, and treats a goal met before its
 * quest began. Small builders make quest configs with fixed amounts, and each test starts a
 * MissionsWorld over them before it uses the service. Progress goes in through CheckProgress or
 * the profile, and results are read back from the profile, the wallet, the reward receiver and the
 * recorded analytics.
 */
#include "Meta/Quests/Configs/Goals/BurnFuelQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenRecipeQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenTalentQuestGoal.h"
#include "Meta/Quests/Configs/Rewards/ChestQuestReward.h"
#include "Meta/Quests/Configs/Rewards/CoinsQuestReward.h"
#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "tests/src/Meta/Missions/MissionsWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Meta::Quests::Configs;
using Meta::Quests::QuestType;

// Both ends of each range are equal, so no amount depends on a random pick: a claim pays exactly
// 100 coins and one chest_1. Coins end up in the wallet and the chest at the receiver, so a single
// claim exercises both reward routes.
std::shared_ptr<QuestConfig> FuelQuest(const std::string& id, float target = 10) {
    auto config = std::make_shared<QuestConfig>();
    config->id = id;
    config->questType = Meta::Quests::AnalyticsQuestType::Const;
    auto goal = std::make_shared<Goals::BurnFuelQuestGoal>();
    goal->name = "FuelGoal";
    goal->amountRange = {{target, target}};
    config->goal = goal;
    auto coins = std::make_shared<Rewards::CoinsQuestReward>();
    coins->amountRange = {{100, 100}};
    auto chest = std::make_shared<Rewards::ChestQuestReward>();
    chest->chestId = "chest_1";
    chest->amountRange = {{1, 1}};
    config->rewards = {coins, chest};
    return config;
}

// Builds a fuel quest first and then replaces its goal, so the coins and the chest stay the same
// as in FuelQuest.
std::shared_ptr<QuestConfig> RecipeQuest(const std::string& id, const std::string& recipe, float target) {
    auto config = FuelQuest(id);
    auto goal = std::make_shared<Goals::OpenRecipeQuestGoal>();
    goal->isConcreteRecipe = true;
    goal->recipeId = recipe;
    goal->amountRange = {{target, target}};
    config->goal = goal;
    return config;
}

// The counter is the number of missions that may run at once. With the default of 3, a list of
// four quests leaves one waiting.
std::shared_ptr<MissionsConfig> Missions(QuestConfigList base, int32_t counter = 3) {
    auto config = std::make_shared<MissionsConfig>();
    config->playtimeSecondsForAmountRanges = {600};
    config->baseQuests = std::move(base);
    config->maxBaseMissionsCounter = counter;
    return config;
}

// Keeps the profile's order, so comparing the result checks the order in which missions took their
// places as well as which ones run.
std::vector<std::string> Running(MissionsTests::MissionsWorld& w) {
    std::vector<std::string> ids;
    for (const auto& quest : w.profile->BaseMissions()) ids.push_back(quest->QuestConfigId());
    return ids;
}

// The subscribed lambda holds this, so an instance must stay where it was built; a copy would
// leave the count going to the first object.
struct Counted {
    explicit Counted(MissionsTests::MissionsWorld& w) {
        updates = w.baseMissions->OnUpdateQuests().Subscribe([this] { ++updateCount; });
    }
    int updateCount = 0;
    core::Subscription updates;
};

TEST(BaseMissionsService, UpdateDataFillsOnlyTheFreePlacesInListOrder) {
    MissionsTests::MissionsWorld w(Missions({FuelQuest("a"), FuelQuest("b"), FuelQuest("c"), FuelQuest("d")}));
    w.Start();
    w.baseMissions->LaunchMission("c");  // a tutorial's quest takes a place like any other
    // Subscribing after the launch keeps the launch of "c" out of the count, so the 2 below stands
    // for "a" and "b" alone.
    Counted counted(w);
    w.baseMissions->UpdateData();
    EXPECT_EQ(Running(w), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(counted.updateCount, 2);
    // The recorder is not cleared after LaunchMission, so this list also shows that launching "c"
    // by hand reports no quest_start.
    EXPECT_EQ(w.statistics->Names(), (std::vector<std::string>{"quest_start", "quest_start"}));
    EXPECT_EQ(w.statistics->Events()[0].Parameters["id"], "a");
    EXPECT_EQ(w.statistics->Events()[0].Parameters["type"], "Const");
    EXPECT_EQ(w.statistics->Events()[0].Parameters["goal"], "FuelGoal");
    w.baseMissions->UpdateData();
    EXPECT_EQ(counted.updateCount, 2) << "no free place: nothing added, nothing raised";
    EXPECT_FALSE(w.profile->IsBaseMissionsEnabled()) << "UpdateData does not look at the flag";
}

TEST(BaseMissionsService, AClaimGrantsOnceCompletesTheMissionAndRefillsItsPlace) {
    MissionsTests::MissionsWorld w(Missions({FuelQuest("a"), FuelQuest("b"), FuelQuest("c")}, 2));
    w.Start();
    w.baseMissions->EnableMissions();
    EXPECT_TRUE(w.profile->IsBaseMissionsEnabled());
    ASSERT_EQ(Running(w), (std::vector<std::string>{"a", "b"}));

    EXPECT_FALSE(w.baseMissions->TryGetReward("a")) << "not reached yet";
    EXPECT_EQ(w.wallet->GetCoinsCount(), 0);
    // Both running quests burn fuel, so "b" advances along with "a". Amounts add up: 4 of 10 gives
    // 0.4, and the further 6 reaches the target.
    w.quests->CheckProgress(QuestType::BurnFuel, 4);
    EXPECT_FLOAT_EQ(w.baseMissions->GetMissionProgress("a"), 0.4f);
    w.quests->CheckProgress(QuestType::BurnFuel, 6);
    EXPECT_TRUE(w.baseMissions->IsMissionGoalReached("a"));
    // Drops the quest_start events of "a" and "b", so that the list checked below holds just what
    // the claim sends.
    w.statistics->Clear();

    EXPECT_TRUE(w.baseMissions->TryGetReward("a"));
    EXPECT_EQ(w.wallet->GetCoinsCount(), 100);
    EXPECT_EQ(w.receiver->grants, (std::vector<std::string>{"chest chest_1"}));
    EXPECT_EQ(Running(w), (std::vector<std::string>{"b", "c"})) << "the freed place is filled";
    EXPECT_EQ(w.statistics->Names(), (std::vector<std::string>{"quest_complete", "quest_start"}));
    // The mission has left the running list by now, so these answers have to come from its
    // completed state: reached, progress 1, not in progress.
    EXPECT_TRUE(w.baseMissions->IsMissionComplete("a"));
    EXPECT_TRUE(w.baseMissions->IsMissionGoalReached("a"));
    EXPECT_EQ(w.baseMissions->GetMissionProgress("a"), 1);
    EXPECT_FALSE(w.baseMissions->IsMissionInProgress("a"));

    EXPECT_FALSE(w.baseMissions->TryGetReward("a")) << "a second claim is refused";
    EXPECT_EQ(w.wallet->GetCoinsCount(), 100);
    EXPECT_EQ(w.receiver->grants.size(), 1u);
}

TEST(BaseMissionsService, ACompletedIdIsNeverOfferedAgainEvenIfListedTwice) {
    // Three places are free and two entries are listed, yet the shared id lets just one of them
    // run. Once "a" is claimed, the second entry must not slip into the freed place.
    MissionsTests::MissionsWorld w(Missions({FuelQuest("a", 1), FuelQuest("a", 1)}));
    w.Start();
    w.baseMissions->UpdateData();
    EXPECT_EQ(Running(w), (std::vector<std::string>{"a"}));
    w.quests->CheckProgress(QuestType::BurnFuel, 1);
    ASSERT_TRUE(w.baseMissions->TryGetReward("a"));
    EXPECT_TRUE(Running(w).empty());
    EXPECT_EQ(w.baseMissions->GetNextBaseQuestConfig(), nullptr);
}

TEST(BaseMissionsService, AClaimWaitsForAScene) {
    MissionsTests::MissionsWorld w(Missions({FuelQuest("a", 1)}));
    w.Start();
    w.baseMissions->UpdateData();
    w.quests->CheckProgress(QuestType::BurnFuel, 1);
    // With no receiver the claim has to fail before any reward is paid. Paying the coins first
    // would leave a half-granted mission, so the wallet must stay at 0 and the mission in progress
    // for a later try.
    w.rewards->ResetReceiver(w.receiver.get());
    EXPECT_FALSE(w.baseMissions->TryGetReward("a")) << "the chest would be lost";
    EXPECT_EQ(w.wallet->GetCoinsCount(), 0);
    EXPECT_TRUE(w.baseMissions->IsMissionInProgress("a"));
    w.rewards->SetReceiver(w.receiver);
    EXPECT_TRUE(w.baseMissions->TryGetReward("a"));
}

TEST(BaseMissionsService, AnOpenedRecipeIsOfferedAndReportedDoneAtOnce) {
    MissionsTests::MissionsWorld w(Missions({RecipeQuest("one", "glass", 1), RecipeQuest("two", "glass", 3)}));
    w.Start();
    // The recipe is opened before any mission runs, so progress can come only from the check made
    // when a quest is added. One opened recipe meets the target of "one" (1 of 1) but not that of
    // "two" (1 of 3).
    w.profile->AddOpenedRecipeExecutionRecipe(Meta::RecipeExecution::RecipeExecutionType::Crafting, "glass");
    w.baseMissions->UpdateData();
    EXPECT_EQ(Running(w), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(w.baseMissions->IsMissionGoalReached("one"));
    // "two" was not running yet when "one" was reported: it gets its own single report.
    EXPECT_EQ(w.baseMissions->GetQuestData("two")->DoneGoalAmount(), 1);
    EXPECT_FALSE(w.baseMissions->IsMissionGoalReached("two"));
}

}  // namespace
