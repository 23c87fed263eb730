/*
 * Follows a quest from its config to its payout: QuestDataFactory draws the target and reward
 * amounts, the blocker comparer decides whether the quest is held back, and QuestRewardService
 * hands the rewards out. Small helpers build the configs in code, and each test creates its own
 * MissionsWorld, which ties the services to one profile, wallet and receiver. A test changes that
 * state through the world, calls a service and then checks the returned value, the wallet, the
 * receiver's list of grants or the log.
 */
#include "Meta/IdleResourceMining/Data/MiningProgressSaveData.h"
#include "Meta/Modules/Data/ModuleData.h"
#include "Meta/Quests/Configs/Blockers/AddToLockedPlanetQuestBlocker.h"
#include "Meta/Quests/Configs/Blockers/FinishBaseQuestQuestBlocker.h"
#include "Meta/Quests/Configs/Blockers/OpenPlanetQuestBlocker.h"
#include "Meta/Quests/Configs/Blockers/OpenTalentQuestBlocker.h"
#include "Meta/Quests/Configs/Goals/BurnFuelQuestGoal.h"
#include "Meta/Quests/Configs/Goals/LevelUpIdleResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenRecipeQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenTalentQuestGoal.h"
#include "Meta/Quests/Configs/Goals/SetModuleQuestGoal.h"
#include "Meta/Quests/Configs/Goals/StartIdleResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Rewards/BattlePassPointsQuestReward.h"
#include "Meta/Quests/Configs/Rewards/ChestQuestReward.h"
#include "Meta/Quests/Configs/Rewards/CoinsQuestReward.h"
#include "Meta/Quests/Configs/Rewards/HardQuestReward.h"
#include "Meta/Quests/Configs/Rewards/ResourceItemQuestReward.h"
#include "Meta/Quests/Configs/Rewards/ShuttlesQuestReward.h"
#include "Meta/Quests/Configs/Rewards/TrophyRoadPointsQuestReward.h"
#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "tests/src/Meta/Missions/MissionsWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Meta::Quests::Configs;
using Meta::Quests::Configs::Blockers::QuestBlocker;
using Meta::Quests::Configs::Goals::QuestGoal;

// Fills in the thresholds alone; the tests pass their quests straight to the services instead of
// listing them here.
std::shared_ptr<MissionsConfig> Missions() {
    auto config = std::make_shared<MissionsConfig>();
    config->playtimeSecondsForAmountRanges = {600, 1800, 3600};
    return config;
}

// The default range of 1 to 1 makes the drawn amount 1 for any playtime and any draw, so only
// tests about amounts need to pass ranges.
template <class G>
std::shared_ptr<G> Goal(std::vector<QuestAmountRange> ranges = {{1, 1}}) {
    auto goal = std::make_shared<G>();
    goal->amountRange = std::move(ranges);
    return goal;
}

// The fixed id reaches the expected results, as in the log text about "quest q" in the last test.
QuestConfig Quest(std::shared_ptr<QuestGoal> goal, std::shared_ptr<QuestBlocker> blocker = nullptr) {
    QuestConfig config;
    config.id = "q";
    config.goal = std::move(goal);
    config.blocker = std::move(blocker);
    return config;
}

// The levels are default entries; the tests rely on their number only.
void AddMiningPlanet(MissionsTests::MissionsWorld& w, const std::string& id, int levels) {
    Meta::IdleResourceMining::Configs::IdlePlanetMiningData planet(id, 60);
    planet.miningLevels.resize(static_cast<size_t>(levels));
    w.idleMining->planetDatas.push_back(planet);
}

TEST(QuestDataFactory, DrawsEachAmountFromTheRangeOfThePlaytimeBand) {
    MissionsTests::MissionsWorld w(Missions());
    // Thresholds sit just above and below the player's playtime: the second band.
    const int32_t playtime = w.profile->GetPlaytime();
    // A playtime equal to the first threshold is past it and still below the second, so the index
    // is 1 and the goal gets its range of 20.
    w.missions->playtimeSecondsForAmountRanges = {playtime, playtime + 1, playtime + 2};
    QuestConfig config = Quest(Goal<Goals::BurnFuelQuestGoal>({{10, 10}, {20, 20}, {30, 30}}));
    auto coins = std::make_shared<Rewards::CoinsQuestReward>();
    // Two ranges against the goal's three: index 1 is the last one here and gives 200. Both bounds
    // of each range are equal, so the random draw cannot hide a wrong band.
    coins->amountRange = {{100, 100}, {200, 200}};
    config.rewards = {coins};
    const auto quest = w.factory->CreateQuestData(config);
    EXPECT_EQ(quest->QuestConfigId(), "q");
    EXPECT_EQ(quest->TargetGoalAmount(), 20);
    EXPECT_EQ(quest->RewardAmount(), (std::vector<float>{200}));
    EXPECT_EQ(quest->DoneGoalAmount(), 0);
    EXPECT_FALSE(quest->IsRewardReceived());
    EXPECT_EQ(quest->StartMissionTime(), 0);

    config.rewards.clear();
    EXPECT_TRUE(w.factory->CreateQuestData(config)->RewardAmount().empty()) << "no rewards, no amounts";
}

TEST(QuestDataFactory, ALevelUpGoalNeverAsksForMoreLevelsThanThePlanetHasLeft) {
    struct Case {
        QuestAmountRange range;
        float min, max;  // the range the target is drawn from
    };
    // 5 levels, the planet at level 3: cap 3.
    const std::vector<Case> cases = {{{2, 6}, 2, 3}, {{4, 6}, 3, 3}, {{1, 2}, 1, 2}};
    // Draws of 0 and 1 land on the two ends of a range, so both bounds show after the cap of 3 is
    // applied: 2..6 shrinks to 2..3, 4..6 lies wholly above the cap and collapses to 3..3, and
    // 1..2 is left as it is.
    for (const auto& c : cases) {
        for (const double draw : {0.0, 1.0}) {
            // A new world for each draw, because the level increases below would otherwise add up
            // in one profile.
            MissionsTests::MissionsWorld w(Missions());
            AddMiningPlanet(w, "p_2", 5);
            for (int i = 0; i < 3; ++i) w.profile->IncreaseMiningLevel("p_2");
            // Has to be set before CreateQuestData, which makes the draw.
            w.factory->SetRandomSource([draw] { return draw; });
            auto goal = Goal<Goals::LevelUpIdleResourceMiningQuestGoal>({c.range});
            goal->isOnConcretePlanet = true;
            goal->planetId = "p_2";
            EXPECT_EQ(w.factory->CreateQuestData(Quest(goal))->TargetGoalAmount(), draw == 0 ? c.min : c.max)
                << c.range.min << ".." << c.range.max << " draw " << draw;
        }
    }
}

// Goal classes and blocker classes, with what makes each hold, in one table.
TEST(QuestBlockerComparer, IsBlockedByAMetGoalOnlyWhenAskedAndByABlockerWhoseConditionFails) {
    using Setup = std::function<void(MissionsTests::MissionsWorld&)>;
    struct Case {
        const char* name;
        // A function rather than a ready config, so that each case builds its own goal and blocker
        // when the loop reaches it.
        std::function<QuestConfig()> quest;
        Setup meet;           // makes the goal met already / the blocker's condition hold
        bool blockedBefore;   // with shouldCheckBlockedGoal set, before `meet`
        bool blockedAfter;    // the same after it
        bool blockedUnasked;  // after it, with shouldCheckBlockedGoal clear
    };
    // Sets up a goal of any class and hands it back, so a row can build its quest in one
    // expression. The rows capture this lambda by reference, so it must outlive the table.
    auto concrete = [](auto goal, auto set) {
        set(*goal);
        return goal;
    };
    // Goal rows and blocker rows mirror each other. A goal that is met already starts to block,
    // but only when asked about: false, true, false. A blocker whose condition comes to hold stops
    // blocking: true, false, false.
    const std::vector<Case> cases = {
        {"open recipe",
         [&] {
             return Quest(concrete(Goal<Goals::OpenRecipeQuestGoal>(), [](auto& g) {
                 g.isConcreteRecipe = true;
                 g.recipeId = "glass";
             }));
         },
         [](auto& w) {
             w.profile->AddOpenedRecipeExecutionRecipe(Meta::RecipeExecution::RecipeExecutionType::Melting, "glass");
         },
         false, true, false},
        {"open talent",
         [&] {
             // Only a goal tied to a named talent can count as met beforehand. The next row leaves
             // isConcreteTalent clear and stays unblocked although the same talent is owned.
             return Quest(concrete(Goal<Goals::OpenTalentQuestGoal>(), [](auto& g) {
                 g.isConcreteTalent = true;
                 g.talentId = "fuel_talent";
             }));
         },
         [](auto& w) { w.profile->TryAddTalent("fuel_talent"); }, false, true, false},
        {"open talent, not concrete", [&] { return Quest(Goal<Goals::OpenTalentQuestGoal>()); },
         [](auto& w) { w.profile->TryAddTalent("fuel_talent"); }, false, false, false},
        {"start idle mining",
         [&] {
             return Quest(concrete(Goal<Goals::StartIdleResourceMiningQuestGoal>(), [](auto& g) {
                 g.isConcretePlanet = true;
                 g.planetId = "p_2";
             }));
         },
         [](auto& w) {
             // Progress data on the planet is what marks mining as started; this row adds no
             // planet config.
             w.profile->GetPlanetMiningData("p_2")->SetStartMiningProgressData(
                 std::make_shared<Meta::IdleResourceMining::Data::MiningProgressSaveData>("shuttleSlot_1", 10.0));
         },
         false, true, false},
        {"set module",
         [&] {
             return Quest(concrete(Goal<Goals::SetModuleQuestGoal>(), [](auto& g) {
                 g.isConcreteType = true;
                 g.moduleType = Meta::Modules::Data::ModuleCategory::Fuel;
             }));
         },
         [](auto& w) {
             auto module = std::make_shared<Meta::Modules::Data::ModuleData>();
             module->ID = "module_tank";
             // The map key is the category as a number. The goal names the category alone, so the
             // module's own ID plays no part in it.
             w.profile->ActiveModules()[static_cast<int32_t>(Meta::Modules::Data::ModuleCategory::Fuel)] = module;
         },
         false, true, false},
        {"level-up mining",
         [&] {
             return Quest(concrete(Goal<Goals::LevelUpIdleResourceMiningQuestGoal>(), [](auto& g) {
                 g.isOnConcretePlanet = true;
                 g.planetId = "p_2";
             }));
         },
         [](auto& w) {
             // The planet is added only in this step, so the first check runs before the row has
             // given p_2 any levels and must still answer false. Two increases on three levels are
             // then enough for the goal to block.
             AddMiningPlanet(w, "p_2", 3);
             w.profile->IncreaseMiningLevel("p_2");
             w.profile->IncreaseMiningLevel("p_2");
         },
         false, true, false},
        {"finish base quest",
         [&] {
             // The blocker rows all use a plain fuel goal, which does not block by itself, so the
             // change from true to false comes from the blocker.
             auto blocker = std::make_shared<Blockers::FinishBaseQuestQuestBlocker>();
             blocker->questId = "q_first_fuel";
             return Quest(Goal<Goals::BurnFuelQuestGoal>(), blocker);
         },
         [](auto& w) { w.profile->BaseCompletedMissionIds().push_back("q_first_fuel"); }, true, false, false},
        {"open planet",
         [&] {
             auto blocker = std::make_shared<Blockers::OpenPlanetQuestBlocker>();
             blocker->planetId = "p_3";
             return Quest(Goal<Goals::BurnFuelQuestGoal>(), blocker);
         },
         [](auto& w) { w.profile->AddOpenedPlanet("p_3"); }, true, false, false},
        {"owned talent",
         [&] {
             auto blocker = std::make_shared<Blockers::OpenTalentQuestBlocker>();
             blocker->talentId = "drone_talent";
             return Quest(Goal<Goals::BurnFuelQuestGoal>(), blocker);
         },
         [](auto& w) { w.profile->TryAddTalent("drone_talent"); }, true, false, false},
        {"locked planet",
         [&] {
             // This blocker is satisfied in two ways, one per row: p_4 has been added to the
             // locked planets, or it has been opened without that step.
             auto blocker = std::make_shared<Blockers::AddToLockedPlanetQuestBlocker>();
             blocker->planetId = "p_4";
             return Quest(Goal<Goals::BurnFuelQuestGoal>(), blocker);
         },
         [](auto& w) { w.profile->AddLockedPlanet("p_4"); }, true, false, false},
        {"locked planet, opened",
         [&] {
             auto blocker = std::make_shared<Blockers::AddToLockedPlanetQuestBlocker>();
             blocker->planetId = "p_4";
             return Quest(Goal<Goals::BurnFuelQuestGoal>(), blocker);
         },
         [](auto& w) { w.profile->AddOpenedPlanet("p_4"); }, true, false, false},
    };
    // A new world per case keeps a talent or planet granted in one row out of the next. Within a
    // case the quest object stays the same and the first check must come before meet, so a changed
    // answer can only come from the changed world.
    for (const auto& c : cases) {
        MissionsTests::MissionsWorld w(Missions());
        const QuestConfig quest = c.quest();
        EXPECT_EQ(w.blockers->IsBlocked(quest, true), c.blockedBefore) << c.name;
        c.meet(w);
        EXPECT_EQ(w.blockers->IsBlocked(quest, true), c.blockedAfter) << c.name;
        EXPECT_EQ(w.blockers->IsBlocked(quest, false), c.blockedUnasked) << c.name;
    }
}

TEST(QuestBlockerComparer, LookingAtAPlanetsMiningAddsNoEntryToTheSave) {
    MissionsTests::MissionsWorld w(Missions());
    auto goal = Goal<Goals::StartIdleResourceMiningQuestGoal>();
    goal->isConcretePlanet = true;
    goal->planetId = "p_7";
    EXPECT_FALSE(w.blockers->IsBlocked(Quest(goal), true));
    // Checked after IsBlocked, because the lookup for p_7 is what could have created an entry. A
    // planet without mining data counts as not started, and asking about it leaves the profile as
    // it was.
    EXPECT_TRUE(w.profile->PlanetMiningDatas().empty());
}

// Derives straight from QuestBlocker, so it matches none of the classes the comparer handles.
class UnknownBlocker final : public QuestBlocker {};

TEST(QuestBlockerComparer, ABlockerOfAnotherClassLogsAndDoesNotBlock) {
    MissionsTests::MissionsWorld w(Missions());
    Tests::LogCapture log;
    // An unknown blocker class lets the quest through instead of holding it back for good, and
    // leaves an entry in the log. The expected text is matched letter by letter, spelling
    // included.
    EXPECT_FALSE(
        w.blockers->IsBlocked(Quest(Goal<Goals::BurnFuelQuestGoal>(), std::make_shared<UnknownBlocker>()), true));
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"[QUESTS]QuestBlocker type dose not have compare implementation"}));
}

template <class R>
std::shared_ptr<R> Reward() {
    return std::make_shared<R>();
}

TEST(QuestRewardService, GrantsEachRewardWithItsAmountChestsAndShuttlesOncePerUnit) {
    struct Case {
        float amount;
        std::vector<std::string> grants;
    };
    // The amount is the number of grants: 3 gives three chests and then three shuttles, in the
    // order of config.rewards. The 2 in "shuttle 2" is starsCount, not the amount. An amount of 0
    // grants nothing.
    const std::vector<Case> cases = {
        {3, {"chest chest_2", "chest chest_2", "chest chest_2", "shuttle 2", "shuttle 2", "shuttle 2"}},
        {0, {}},
    };
    for (const auto& c : cases) {
        MissionsTests::MissionsWorld w(Missions());
        QuestConfig config = Quest(Goal<Goals::BurnFuelQuestGoal>());
        auto chest = Reward<Rewards::ChestQuestReward>();
        chest->chestId = "chest_2";
        auto shuttle = Reward<Rewards::ShuttlesQuestReward>();
        shuttle->starsCount = 2;
        config.rewards = {chest, shuttle};
        w.rewards->GetRewards(config, {c.amount, c.amount});
        EXPECT_EQ(w.receiver->grants, c.grants) << c.amount;
    }
}

TEST(QuestRewardService, CurrenciesGoToTheWalletTheRestToTheScenesReceiver) {
    MissionsTests::MissionsWorld w(Missions());
    w.Start();
    std::vector<std::string> reports;
    // Subscribed before the grant, since the callback fills reports while GetRewards runs. Each
    // entry joins the quest type's number and the amount cut to a whole number.
    auto listening = w.quests->OnCheckProgress().Subscribe(
        [&](Meta::Quests::QuestType type, float amount, const Meta::Quests::Data::QuestArguments&) {
            reports.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(static_cast<int>(amount)));
        });
    QuestConfig config = Quest(Goal<Goals::BurnFuelQuestGoal>());
    auto item = Reward<Rewards::ResourceItemQuestReward>();
    item->itemId = "iron_ore";
    config.rewards = {Reward<Rewards::CoinsQuestReward>(),
                      Reward<Rewards::HardQuestReward>(),
                      Reward<Rewards::BattlePassPointsQuestReward>(),
                      Reward<Rewards::TrophyRoadPointsQuestReward>(),
                      item,
                      nullptr};
    // Amounts pair with rewards by position, so the null reward still takes up the last one, 5,
    // and is passed over. The 20.9 trophy road points reach the receiver as experience 20, cut
    // down rather than rounded to 21.
    w.rewards->GetRewards(config, {150, 12, 7, 20.9f, 30, 5});
    EXPECT_EQ(w.wallet->GetCoinsCount(), 150);
    EXPECT_EQ(w.wallet->GetHardCount(), 12);
    EXPECT_EQ(w.wallet->GetBattlePassPointsCount(), 7);
    EXPECT_EQ(w.receiver->grants, (std::vector<std::string>{"experience 20", "resource iron_ore 30"}));
    // Hard currency and battle pass points change the wallet too, yet add no entry here.
    EXPECT_EQ(reports, (std::vector<std::string>{"13 150"})) << "coins granted are reported as SoftCurrency";
}

TEST(QuestRewardService, WithoutAScenesReceiverAClaimThatNeedsOneMustWait) {
    MissionsTests::MissionsWorld w(Missions());
    QuestConfig coinsOnly = Quest(Goal<Goals::BurnFuelQuestGoal>());
    coinsOnly.rewards = {Reward<Rewards::CoinsQuestReward>()};
    // The copy has its own reward list, so adding the chest leaves coinsOnly with coins alone.
    QuestConfig withChest = coinsOnly;
    auto chest = Reward<Rewards::ChestQuestReward>();
    chest->chestId = "chest_1";
    withChest.rewards.push_back(chest);
    EXPECT_TRUE(w.rewards->CanGetRewards(withChest));
    // Takes the receiver away from the service while the world still owns it. Coins go to the
    // wallet and remain claimable.
    w.rewards->ResetReceiver(w.receiver.get());
    EXPECT_TRUE(w.rewards->CanGetRewards(coinsOnly));
    Tests::LogCapture log;
    // The answer covers the whole quest: one chest without a receiver makes the coins beside it
    // wait as well, so no claim is paid out in part.
    EXPECT_FALSE(w.rewards->CanGetRewards(withChest));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[QUESTS]No scene receives the rewards of quest q"}));
}

}  // namespace
