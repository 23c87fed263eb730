/*
 * Checks how the daily set of temporary missions is drawn, replaced and paid, and when the
 * launcher switches the feature on. Small helpers build quest configs with fixed amounts, and the
 * Temporary world adds a clock that a test moves by assigning to now. Tests of the draw call
 * EnableMissions and UpdateData directly, while tests of progress and launching call Start first
 * so that reports reach the services. Results are read back from the profile, which holds the set
 * and the next replacement time.
 */
#include "Meta/Quests/Configs/Goals/BurnFuelQuestGoal.h"
#include "Meta/Quests/Configs/Goals/FlightDistanceQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenTalentQuestGoal.h"
#include "Meta/Quests/Configs/Goals/ResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/SellResourceQuestGoal.h"
#include "Meta/Quests/Configs/Goals/SoftCurrencyMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/StartSessionQuestGoal.h"
#include "Meta/Quests/Configs/Rewards/HardQuestReward.h"
#include "tests/src/Meta/Missions/MissionsWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace {

using namespace Meta::Quests::Configs;
using namespace std::chrono;
using Meta::Quests::QuestType;

// Makes a quest whose numbers leave nothing to chance. The goal type is the template argument,
// because the draw tells goals apart by class, and the goal name derives from the id: "fuel" gives
// "fuel_goal", which the analytics check relies on.
template <class G>
std::shared_ptr<QuestConfig> Quest(const std::string& id, float target = 5) {
    auto config = std::make_shared<QuestConfig>();
    config->id = id;
    config->questType = Meta::Quests::AnalyticsQuestType::Temp;
    auto goal = std::make_shared<G>();
    goal->name = id + "_goal";
    // Both ends of the range are equal, so whatever the random source returns, the amount is the
    // target.
    goal->amountRange = {{target, target}};
    config->goal = goal;
    auto hard = std::make_shared<Rewards::HardQuestReward>();
    hard->amountRange = {{10, 10}};
    config->rewards = {hard};
    return config;
}

// The defaults give sets of three missions that last one day. The pool is taken by value and moved
// into the config.
std::shared_ptr<MissionsConfig> Missions(QuestConfigList pool, int32_t counter = 3) {
    auto config = std::make_shared<MissionsConfig>();
    config->playtimeSecondsForAmountRanges = {600};
    auto launch = Quest<Goals::BurnFuelQuestGoal>("q_launch", 1);
    config->baseQuests = {launch};
    config->maxBaseMissionsCounter = 3;
    // This is the same object as the single base quest, so claiming that base mission is what the
    // launcher waits for.
    config->questForTemporaryMissionsLaunch = launch;
    config->temporaryQuests = std::move(pool);
    config->maxTemporaryMissionsCounter = counter;
    config->daysToUpdateTemporary = 1;
    return config;
}

// Eight configs over six goal classes. A set of three uses at most three classes, so at least
// three others remain for the next set and a full draw is possible every day. The doubled classes
// make it possible to break the class rule without repeating a config.
QuestConfigList SixClassesSomeTwice() {
    return {Quest<Goals::BurnFuelQuestGoal>("fuel_a"),          Quest<Goals::BurnFuelQuestGoal>("fuel_b"),
            Quest<Goals::FlightDistanceQuestGoal>("fly_a"),     Quest<Goals::FlightDistanceQuestGoal>("fly_b"),
            Quest<Goals::SoftCurrencyMiningQuestGoal>("coins"), Quest<Goals::StartSessionQuestGoal>("sessions"),
            Quest<Goals::ResourceMiningQuestGoal>("mine"),      Quest<Goals::SellResourceQuestGoal>("sell")};
}

// Plain calendar arithmetic on the system clock with no time zone applied, so hour 0 is midnight
// in UTC.
sys_seconds At(int y, unsigned m, unsigned d, int h, int min = 0, int s = 0) {
    return sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
}

// The profile keeps the replacement time as a floating-point count of seconds since the epoch, so
// expected times are converted to the same form.
double Seconds(sys_seconds t) { return static_cast<double>(t.time_since_epoch().count()); }

// Returns the ids in the order the profile stores them, so comparing two results compares order
// too.
std::vector<std::string> Set(MissionsTests::MissionsWorld& w) {
    std::vector<std::string> ids;
    for (const auto& quest : w.profile->TemporaryMissions()) ids.push_back(quest->QuestConfigId());
    return ids;
}

// A world with the feature on and the clock the test moves.
struct Temporary : MissionsTests::MissionsWorld {
    explicit Temporary(std::shared_ptr<MissionsConfig> config) : MissionsWorld(std::move(config)) {
        // The callback reads now on every call, so assigning to the member is enough to move time.
        // It captures this, so the world must stay where it was constructed.
        temporaryMissions->SetClock([this] { return now; });
        // Kept in a member so that the counter goes on listening for the whole test.
        updates = temporaryMissions->OnUpdateQuests().Subscribe([this] { ++updateCount; });
    }
    // An afternoon on the last day of the year, so the first replacement also crosses a month and
    // a year boundary.
    sys_seconds now = At(2026, 12, 31, 15, 20);
    int updateCount = 0;
    core::Subscription updates;
};

TEST(TemporaryMissionsService, TheNextReplacementIsTheClockTimeOfTheDayAfter) {
    struct Case {
        sys_seconds now, next;
    };
    const std::vector<Case> cases = {
        {At(2026, 12, 31, 15, 20), At(2027, 1, 1, 0)},  // the coming midnight
        {At(2027, 1, 1, 0), At(2027, 1, 2, 0)},         // at midnight exactly: the one after
        {At(2027, 1, 1, 23, 59, 59), At(2027, 1, 2, 0)},
    };
    for (const auto& c : cases) {
        Temporary w(Missions(SixClassesSomeTwice()));
        // The clock has to be set before enabling, because that call computes the stored time. A
        // new world for each case keeps an earlier stored time out of the result.
        w.now = c.now;
        w.temporaryMissions->EnableMissions();
        EXPECT_EQ(w.profile->NextTemporaryMissionsUpdateTime(), Seconds(c.next));
        EXPECT_EQ(Set(w).size(), 3u);
    }
}

TEST(TemporaryMissionsService, OnlyAStoredTimeBeforeNowReplacesTheSet) {
    Temporary w(Missions(SixClassesSomeTwice()));
    // The feature is still off here, so the update leaves the set empty instead of drawing a first
    // one.
    w.temporaryMissions->UpdateData();
    EXPECT_TRUE(Set(w).empty()) << "disabled";
    w.temporaryMissions->EnableMissions();
    const auto first = Set(w);
    ASSERT_EQ(w.updateCount, 1);
    w.now = At(2027, 1, 1, 0);  // equal to the stored time
    w.temporaryMissions->UpdateData();
    EXPECT_EQ(Set(w), first);
    EXPECT_EQ(w.updateCount, 1);
    // One second past the stored time is the smallest step that triggers a replacement. The new
    // time is the midnight after the current clock, 2 January, and not the moment of the update
    // plus a day.
    w.now += seconds{1};
    w.temporaryMissions->UpdateData();
    EXPECT_EQ(w.updateCount, 2);
    // This does not depend on luck: a new set avoids the configs of the previous one, and the pool
    // is large enough to allow that.
    EXPECT_NE(Set(w), first);
    EXPECT_EQ(w.profile->NextTemporaryMissionsUpdateTime(), Seconds(At(2027, 1, 2, 0)));
}

TEST(TemporaryMissionsService, ASeededDrawNeverRepeatsAConfigOrAGoalClassOfThePreviousSet) {
    for (const uint32_t seed : {1u, 7u, 42u, 2027u}) {
        Temporary w(Missions(SixClassesSomeTwice()));
        // The engine is shared so that copies of the callback advance one sequence. An engine
        // captured by value would restart from the same state in each copy.
        auto engine = std::make_shared<std::mt19937>(seed);
        w.temporaryMissions->SetRandomSource(
            [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); });
        w.temporaryMissions->EnableMissions();
        std::set<std::type_index> previousClasses;
        for (int day = 0; day < 12; ++day) {
            const auto ids = Set(w);
            ASSERT_EQ(ids.size(), 3u) << "seed " << seed << " day " << day;
            std::set<std::string> unique(ids.begin(), ids.end());
            EXPECT_EQ(unique.size(), ids.size()) << "seed " << seed << " day " << day;
            std::set<std::type_index> classes;
            for (const auto& id : ids) {
                // Applied to a reference to a polymorphic object, typeid gives the concrete goal
                // class, which is the thing the draw must not repeat.
                const auto& goal = *w.missions->GetTemporaryQuest(id)->goal;
                classes.insert(typeid(goal));
                EXPECT_EQ(previousClasses.count(typeid(goal)), 0u) << id << ", seed " << seed << " day " << day;
            }
            // Only the set just before counts, so a class may come back after a day's pause.
            previousClasses = classes;
            // The clock goes from 15:20 to 15:20 and so passes one stored midnight per step, which
            // makes each update replace the set once.
            w.now += days{1};
            w.temporaryMissions->UpdateData();
        }
    }
}

TEST(TemporaryMissionsService, ASmallPoolGivesASmallSetAndAnEmptyPoolAnEmptyOne) {
    {
        // The limit is three but the pool holds two, so the set has two missions and no config is
        // used twice to fill it.
        Temporary w(Missions({Quest<Goals::BurnFuelQuestGoal>("fuel"), Quest<Goals::FlightDistanceQuestGoal>("fly")}));
        w.temporaryMissions->EnableMissions();
        EXPECT_EQ(Set(w).size(), 2u);
    }
    {
        auto talent = Quest<Goals::OpenTalentQuestGoal>("talent");
        // The helper's goal is swapped for one tied to a named talent, so that owning the talent
        // meets the goal in advance.
        auto goal = std::make_shared<Goals::OpenTalentQuestGoal>();
        goal->isConcreteTalent = true;
        goal->talentId = "fuel_talent";
        goal->amountRange = {{1, 1}};
        talent->goal = goal;
        Temporary w(Missions({talent}));
        w.profile->TryAddTalent("fuel_talent");  // met already: not offered
        w.temporaryMissions->EnableMissions();
        EXPECT_TRUE(Set(w).empty());
        // An empty draw still counts as an update: the next time is stored and listeners are told
        // once.
        EXPECT_EQ(w.profile->NextTemporaryMissionsUpdateTime(), Seconds(At(2027, 1, 1, 0)));
        EXPECT_EQ(w.updateCount, 1);
    }
}

TEST(TemporaryMissionsService, AMissionPaysOnceAndOnlyWhenReached) {
    Temporary w(Missions({Quest<Goals::BurnFuelQuestGoal>("fuel", 5)}, 1));
    // Connects the quests wrapper to the missions, without which the progress report below would
    // not arrive.
    w.Start();
    w.temporaryMissions->EnableMissions();
    ASSERT_EQ(Set(w), (std::vector<std::string>{"fuel"}));
    EXPECT_EQ(w.profile->TemporaryMissions()[0]->StartMissionTime(), w.profile->GetPlaytime());
    EXPECT_FALSE(w.temporaryMissions->TryGetReward("fuel"));
    w.quests->CheckProgress(QuestType::BurnFuel, 5);
    // Progress is a share of the target, so 5 burned out of 5 reads as 1.
    EXPECT_EQ(w.temporaryMissions->GetMissionProgress("fuel"), 1);
    // Drops the events recorded so far, leaving only those of the claim for the comparison below.
    w.statistics->Clear();
    EXPECT_TRUE(w.temporaryMissions->TryGetReward("fuel"));
    EXPECT_TRUE(w.temporaryMissions->GetMissionRewardReceived("fuel"));
    EXPECT_FALSE(w.temporaryMissions->TryGetReward("fuel")) << "claimed already";
    // The reward is fixed at 10, so a second payout would show here as 20.
    EXPECT_EQ(w.wallet->GetHardCount(), 10);
    EXPECT_EQ(w.statistics->Names(), (std::vector<std::string>{"mission_complete"}));
    EXPECT_EQ(w.statistics->Events()[0].Parameters["goal"], "fuel_goal");
    EXPECT_EQ(w.statistics->Events()[0].Parameters["type"], "Temp");
    EXPECT_EQ(Set(w), (std::vector<std::string>{"fuel"})) << "a claimed mission stays until the replacement";
}

TEST(TemporaryMissionsLauncher, StartsTheMissionsAtTheFirstReportAfterTheLaunchQuestIsClaimed) {
    Temporary w(Missions(SixClassesSomeTwice()));
    w.Start();
    w.baseMissions->UpdateData();
    w.quests->CheckProgress(QuestType::BurnFuel, 1);
    EXPECT_TRUE(w.baseMissions->IsMissionGoalReached("q_launch"));
    EXPECT_FALSE(w.profile->IsTemporaryMissionsEnabled()) << "reached is not completed";
    ASSERT_TRUE(w.baseMissions->TryGetReward("q_launch"));
    EXPECT_FALSE(w.profile->IsTemporaryMissionsEnabled()) << "a claim reports nothing of its own";
    // The type of the report does not matter. This one has nothing to do with the launch quest's
    // goal, but it makes the launcher look again at the completed missions.
    w.quests->CheckProgress(QuestType::FlightDistance, 1);
    EXPECT_TRUE(w.profile->IsTemporaryMissionsEnabled());
    EXPECT_EQ(Set(w).size(), 3u);
}

TEST(TemporaryMissionsLauncher, StartsTheMissionsAtStartWhenTheLaunchQuestWasCompletedBefore) {
    Temporary w(Missions(SixClassesSomeTwice()));
    // Has to be written before Start: no report follows, so the launcher can only find the
    // completed id while it is starting.
    w.profile->BaseCompletedMissionIds().push_back("q_launch");
    w.Start();
    EXPECT_TRUE(w.profile->IsTemporaryMissionsEnabled());
    EXPECT_EQ(Set(w).size(), 3u);
}

}  // namespace
