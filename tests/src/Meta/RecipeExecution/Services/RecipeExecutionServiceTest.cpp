/*
 * Checks the recipe execution service from queueing to hand-out, mostly through melting, with
 * crafting covered where the two kinds could be mixed up. A typical test adds resources, starts
 * executions, then moves time on by backdating the start, playing seconds or restarting with a
 * closed period. It then ticks the service and compares stock, quest reports, analytics events and
 * signals. After a restart, Initialize has to run before results are expected, and listeners
 * subscribe between the two to hear the catch-up. One entry holds a recipe with its whole queue,
 * so progress is counted in executions but slots in entries.
 */
#include "Ecs/Utils/Randomizer.h"
#include "Meta/Quests/QuestType.h"
#include "tests/src/Meta/Data/MetaDataTestSupport.h"
#include "tests/src/Meta/RecipeExecution/RecipeWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace RecipeTests;
using Meta::Quests::QuestType;
using Meta::RecipeExecution::RecipeExecutionType;
using Meta::RecipeExecution::Services::RecipeExecutionService;

// Adds two shortcuts to the shared recipe world: one backdates a melting queue, the other totals
// quest reports. Queue works on meltingService, so the crafting test sets its start date by hand.
class RecipeExecutionServiceTest : public RecipeWorld {
protected:
    /// Queues `count` executions of the recipe, the first started `elapsed` seconds ago.
    void Queue(const std::string& id, int count, double elapsed) {
        for (int i = 0; i < count; ++i) meltingService->TryStartExecution(id);
        auto entry = meltingService->GetInProgressSlotData(id);
        // A failed ASSERT_ in a helper leaves only the helper, so the calling test still runs on
        // after it.
        ASSERT_NE(entry, nullptr);
        // The match is exact: the stock must cover `count` starts and the recipe must not be in
        // progress already, or the count comes out too low or too high.
        ASSERT_EQ(entry->RemainingRecipesCount(), count);
        // Backdating replaces waiting. A negative `elapsed` puts the start in the future: -100
        // gives Now() + 100.
        entry->SetStartDateInSeconds(Now() - elapsed);
    }
    // Sums the amounts instead of counting reports, so one report of 3 and three reports of 1 both
    // give 3.
    int Reports(QuestType type) const {
        int n = 0;
        for (const auto& [t, amount, id] : talents->questReports) n += t == type ? static_cast<int>(amount) : 0;
        return n;
    }
};

// `completed` is the gain in stock and `remaining` the executions still queued. `remainingTime`
// covers the current execution, `timer` the whole queue: with 60 s at x2 and 2 left, one execution
// takes 30 s, so they are 30 and 60.
struct ProgressCase {
    float duration;
    float multiplier;
    int queue;
    double elapsed;
    double completed;
    double remaining;
    double remainingTime;
    double timer;
};

// One progress update of a queue of `queue` executions whose current one started
// `elapsed` seconds ago. A queue that is used up leaves the list (remaining and timer 0).
TEST_F(RecipeExecutionServiceTest, OneUpdateCompletesWhatTheElapsedTimeAllows) {
    const double huge = 1e18;
    // The completed count is the elapsed time divided by the boosted duration, rounded down and
    // capped at the queue: 95 / (60 / 2) is 3.17, so 3 of 5 finish. With 14 s at x4 one execution
    // takes 15 s, so none finishes and 1 s is left.
    const std::vector<ProgressCase> cases{
        {60, 1, 1, 0, 0, 1, 60, 60},   {60, 1, 1, 59, 0, 1, 1, 60},     {60, 1, 1, 60, 1, 0, 0, 0},
        {60, 2, 5, 95, 3, 2, 30, 60},  // the 5 s beyond the third execution are dropped
        {60, 1, 3, 150, 2, 1, 60, 60}, {60, 1, 3, 600, 3, 0, 0, 0},     {60, 1.5f, 2, 45, 1, 1, 40, 40},
        {60, 4, 2, 14, 0, 2, 1, 30},   {30, 1, 2, -100, 0, 2, 130, 60},  // a clock before the start date completes
                                                                         // nothing
        {60, 1, 4, huge, 4, 0, 0, 0},  // far beyond the int range: clamped before narrowing
        {60, 1e30f, 3, 1, 3, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << ", x" << c.multiplier << ", queue " << c.queue
                                        << ", elapsed " << c.elapsed);
        auto& boosters = meltBoosters->BoostersData();
        // The cases share one world, and a booster left over from the previous one would multiply
        // into this one's speed.
        boosters.MultiplierBoosters().clear();
        if (c.multiplier != 1) meltBoosters->AddBoosterFromTalents("speed", c.multiplier);
        // Pays for exactly this queue at 10 ore per execution, so no ore is carried into the next
        // case.
        Resources().AddResource("iron_ore", 10.0 * c.queue);
        melting->recipes[0] = Recipe("iron_ingot", {{"iron_ore", 10}}, c.duration);
        // Ingots pile up over the cases, so the gain is measured from the stock at the start of
        // this one.
        const double before = Count("iron_ingot");
        Queue("iron_ingot", c.queue, c.elapsed);

        meltingService->Tick();

        EXPECT_EQ(Count("iron_ingot") - before, c.completed);
        const auto entry = meltingService->GetInProgressSlotData("iron_ingot");
        // A used-up queue has no entry any more; the null pointer is read as 0 here and for the
        // timer below.
        EXPECT_EQ(entry ? entry->RemainingRecipesCount() : 0, c.remaining);
        EXPECT_NEAR(entry ? entry->FullTimerDurationInSeconds() : 0, c.timer, 1e-3);
        if (entry) {
            EXPECT_NEAR(entry->RemainingTimeInSeconds(), c.remainingTime, 1e-3);
            EXPECT_EQ(entry->DoneRecipesCount(), 0) << "results are handed out in the same update";
            EXPECT_EQ(entry->LastUpdateTimeInSeconds(), Now());
            // Clean up for the next case: skip what is left.
            while (meltingService->GetInProgressSlotData("iron_ingot"))
                meltingService->RemoveOneRecipeFromProgress("iron_ingot", 0);
        }
    }
}

// The quotient is capped by the remaining count and the int32_t maximum while still a double,
// because converting an out-of-range double to an integer is undefined in C++. A duration of 0
// shows two outcomes: 1 / 0 is infinite and completes all 3, while 0 / 0 is NaN and completes
// none, like a NaN elapsed time or a remaining count of 0 or less.
TEST_F(RecipeExecutionServiceTest, CompletedCountIsClampedInFloatingPointBeforeNarrowing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::tuple<double, float, double, int32_t>> cases{
        {95, 30, 5, 3},
        {95, 30, 2, 2},
        {-5, 30, 5, 0},
        {29.9, 30, 5, 0},
        {1e300, 1, 1e12, std::numeric_limits<int32_t>::max()},
        {inf, 1, 3, 3},
        {1, 0, 3, 3},
        {0, 0, 3, 0},
        {nan, 1, 3, 0},
        {10, 1, 0, 0},
        {10, 1, -2, 0},
    };
    for (const auto& [elapsed, duration, remaining, expected] : cases)
        EXPECT_EQ(RecipeExecutionService::CompletedCount(elapsed, duration, remaining), expected)
            << elapsed << " / " << duration << ", remaining " << remaining;
}

// A clock that was set back must neither complete executions nor pull the start date to the
// present, which would lose the original schedule.
TEST_F(RecipeExecutionServiceTest, AClockBeforeTheStartDateKeepsCountsAndStartDate) {
    Resources().AddResource("iron_ore", 30);
    Queue("iron_ingot", 3, -500);
    const auto entry = meltingService->GetInProgressSlotData("iron_ingot");
    // Read before the ticks, since `entry` is the live object and would show a moved date
    // afterwards.
    const double start = entry->StartDateInSeconds();
    // Several ticks, so that a change which builds up from update to update would show as well.
    for (int i = 0; i < 3; ++i) meltingService->Tick();
    EXPECT_EQ(entry->StartDateInSeconds(), start);
    EXPECT_EQ(entry->RemainingRecipesCount(), 3);
    EXPECT_EQ(entry->DoneRecipesCount(), 0);
    EXPECT_EQ(entry->RemainingTimePercent(), 0.f);
    EXPECT_EQ(Count("iron_ingot"), 0);
}

// The start-up catch-up runs at the first frame, after the scene's services have
// subscribed, so nothing finished while the game was closed goes unheard.
TEST_F(RecipeExecutionServiceTest, ResultsFinishedWhileClosedReachListenersThatSubscribedAtStart) {
    Resources().AddResource("iron_ore", 30);
    for (int i = 0; i < 3; ++i) meltingService->TryStartExecution("iron_ingot");
    // Three executions of 60 s need 180 s, so 600 s closed finishes the whole queue.
    RestartClosedFor(600);
    // Leaves only events of the hand-out for the exact list compared below.
    talents->analytics->Clear();

    EXPECT_EQ(Count("iron_ingot"), 0) << "building the service hands nothing out yet";
    EXPECT_TRUE(talents->questReports.empty());
    int freed = 0, indicator = 0;
    auto a = meltingService->OnFreeSlotFromExecution().Subscribe([&] { ++freed; });
    auto b = meltingService->OnNeedShowIndicatorChange().Subscribe([&] { ++indicator; });
    Initialize();
    // The counts below span Initialize and this tick together, so results handed out by one must
    // not be handed out or signalled again by the other.
    meltingService->Tick();

    EXPECT_EQ(Count("iron_ingot"), 3);
    EXPECT_EQ(Reports(QuestType::MeltResource), 3);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"melt", "melt", "melt"}));
    EXPECT_EQ(talents->analytics->Events().back().Parameters["count"], 3.0);
    // This parameter carries the cost of a skip: 0 for results finished by time, 4 in the test
    // that skips for 4.
    EXPECT_EQ(talents->analytics->Events().back().Parameters["skip?"], 0.0);
    // The three executions shared one entry, so using them up frees one slot and signals once.
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(indicator, 1);
    EXPECT_TRUE(meltingService->NeedShowIndicator());
    EXPECT_EQ(meltingService->GetInProgressSlotData("iron_ingot"), nullptr);
}

// 150 s cover two executions of 60 s. The third starts anew at start-up instead of 30 s in, so
// time left over from a finished batch is not credited, as in an ordinary update.
TEST_F(RecipeExecutionServiceTest, ClosedFor150SecondsCompletesTwoAndStartsTheThirdAtStartUp) {
    Resources().AddResource("iron_ore", 30);
    for (int i = 0; i < 3; ++i) meltingService->TryStartExecution("iron_ingot");
    RestartClosedFor(150);
    Initialize();
    meltingService->Tick();

    EXPECT_EQ(Count("iron_ingot"), 2);
    const auto entry = meltingService->GetInProgressSlotData("iron_ingot");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->RemainingRecipesCount(), 1);
    EXPECT_EQ(entry->StartDateInSeconds(), Now()) << "the 30 s beyond the second are not counted";
    EXPECT_FALSE(meltingService->NeedShowIndicator());
}

// At a chance of 1 the outcome does not depend on the random draw: 3 executions give 3 x 2 = 6
// ingots. Quest units and analytics events follow the results, not the executions, so they reach 6
// too.
TEST_F(RecipeExecutionServiceTest, DoubleChanceOfOneDoublesEveryExecutionAndFinishesWithOneRollEach) {
    Buy("lucky");
    Resources().AddResource("iron_ore", 30);
    for (int i = 0; i < 3; ++i) meltingService->TryStartExecution("iron_ingot");
    RestartClosedFor(600);
    Initialize();
    meltingService->Tick();
    EXPECT_EQ(Count("iron_ingot"), 6);
    EXPECT_EQ(Reports(QuestType::MeltResource), 6) << "one quest unit per result";
    EXPECT_EQ(EventNames().size(), 6u);
}

// Found once by searching seeds: the first draw after this seed is exactly 0, which
// passes any chance, 0 included.
constexpr std::uint32_t kSeedDrawingZero = 68341133;

// A draw of exactly 0 passes even TryChance(0), so leaving a chance of 0 to the roll would yield 2
// ingots here.
TEST_F(RecipeExecutionServiceTest, DoubleChanceOfZeroNeverDoublesEvenOnAZeroDraw) {
    Ecs::Utils::Randomizer::SetSeed(kSeedDrawingZero);
    ASSERT_TRUE(Ecs::Utils::Randomizer::TryChance(0.f)) << "the seed no longer draws 0 first";
    // The check above used up the zero draw, so the seed is set again to bring it back for the
    // service.
    Ecs::Utils::Randomizer::SetSeed(kSeedDrawingZero);

    Resources().AddResource("iron_ore", 10);
    Queue("iron_ingot", 1, 60);
    meltingService->Tick();
    EXPECT_EQ(Count("iron_ingot"), 1);
}

TEST_F(RecipeExecutionServiceTest, DiscountRoundsDownSoThePriceRoundsUp) {
    EXPECT_EQ(meltingService->CalculateResultPrice(10), 10) << "no talent: no discount";
    Buy("thrift");  // 15 %
    // The discount is what gets rounded down: 15 % of 10 is 1.5, so 1 is taken off and 9 paid. 15
    // % of 3 is 0.45, which takes off nothing, so small prices stay whole.
    const std::vector<std::pair<double, double>> cases{{10, 9}, {3, 3}, {7, 6}, {100, 85}, {0, 0}, {1, 1}};
    for (const auto& [price, paid] : cases) EXPECT_EQ(meltingService->CalculateResultPrice(price), paid) << price;
    EXPECT_EQ(craftingService->CalculateResultPrice(10), 10) << "the melting discount leaves crafting alone";

    // 9 ore is below the list price of 10, so the start succeeds only if the stock check uses the
    // discounted price as well as the payment.
    Resources().AddResource("iron_ore", 9);
    meltingService->TryStartExecution("iron_ingot");
    EXPECT_EQ(Count("iron_ore"), 0) << "10 at 15 % costs 9";
    EXPECT_NE(meltingService->GetInProgressSlotData("iron_ingot"), nullptr);
}

// The alloy lists iron ore twice at 5. Checked line by line, 7 ore would pass both times, yet
// paying would need 10; the lines therefore have to be summed per resource before check and
// payment.
TEST_F(RecipeExecutionServiceTest, AnIngredientListedTwiceIsCheckedAndPaidAsTheSum) {
    std::vector<bool> itemChecks;
    auto s = meltingService->OnCheckEnoughItems().Subscribe([&](bool ok) { itemChecks.push_back(ok); });
    Resources().AddResource("iron_ore", 7);
    Resources().AddResource("silicon", 1);
    meltingService->TryStartExecution("alloy");
    EXPECT_EQ(meltingService->GetInProgressSlotData("alloy"), nullptr) << "7 ore do not cover 5 + 5";
    EXPECT_EQ(Count("iron_ore"), 7) << "nothing is paid for a refused start";
    EXPECT_EQ(Count("silicon"), 1);

    // Brings the ore to 7 + 3 = 10, exactly the sum, so an equal amount counts as enough.
    Resources().AddResource("iron_ore", 3);
    meltingService->TryStartExecution("alloy");
    EXPECT_NE(meltingService->GetInProgressSlotData("alloy"), nullptr);
    EXPECT_EQ(Count("iron_ore"), 0);
    EXPECT_EQ(Count("silicon"), 0);
    EXPECT_EQ(itemChecks, (std::vector<bool>{false, true}));
    const auto prices = meltingService->GetRecipePrices(*melting->recipes[2]);
    EXPECT_EQ(prices, (RecipeExecutionService::Prices{{"iron_ore", 10}, {"silicon", 1}}));
}

// A slot belongs to a recipe, not to an execution. With two slots taken by iron and glass, a third
// recipe is refused, while another glass joins the existing entry and passes the slot check.
TEST_F(RecipeExecutionServiceTest, QueueingARunningRecipeNeedsNoFreeSlot) {
    std::vector<bool> slotChecks;
    std::vector<std::string> started;
    auto a = meltingService->OnCheckEnoughSlots().Subscribe([&](bool ok) { slotChecks.push_back(ok); });
    auto b = meltingService->OnStartRecipeExecution().Subscribe(
        [&](const auto& entry) { started.push_back(entry->RecipeId()); });
    Resources().AddResource("iron_ore", 100);
    Resources().AddResource("silicon", 100);
    Resources().AddResource("gold_ore", 100);
    ASSERT_EQ(Profile()->GetRecipeExecutionOpenedSlotsCount(RecipeExecutionType::Melting), 2) << "0, 0, 500";

    meltingService->TryStartExecution("iron_ingot");
    meltingService->TryStartExecution("glass");
    meltingService->TryStartExecution("gold_ingot");  // both slots busy
    EXPECT_EQ(Count("gold_ore"), 100) << "a refused start takes nothing";
    meltingService->TryStartExecution("glass");  // queued in its slot

    EXPECT_EQ(slotChecks, (std::vector<bool>{true, true, false, true}));
    // The start signal fires per execution, so queueing glass a second time raises it again.
    EXPECT_EQ(started, (std::vector<std::string>{"iron_ingot", "glass", "glass"}));
    EXPECT_EQ(meltingService->GetInProgressSlotData("glass")->RemainingRecipesCount(), 2);
    EXPECT_EQ(Profile()->GetRecipeExecutionRecipesInProgress(RecipeExecutionType::Melting).size(), 2u);
    // Two glass executions at 10 silicon each leave 100 - 20 = 80.
    EXPECT_EQ(Count("silicon"), 80);
    EXPECT_TRUE(meltingService->IsInProgress("glass"));
    EXPECT_FALSE(meltingService->IsInProgress("gold_ingot"));
}

TEST_F(RecipeExecutionServiceTest, StartDataOpensTheFreeRecipesAndEveryZeroSlotInTheCrossedRecords) {
    EXPECT_EQ(Profile()->GetRecipeExecutionOpenedRecipes(RecipeExecutionType::Melting),
              (std::vector<std::string>{"iron_ingot", "glass", "alloy"}));
    EXPECT_EQ(Profile()->MetaData().GetRecipeExecutionData(RecipeExecutionType::Crafting).OpenedSlotsCount(), 1);
    // The saved keys are crossed against the type: what is read as Melting lies under
    // craftingData, and the reverse. So the crafting recipe iron_plate appears under meltingData,
    // and melting's 2 slots under craftingData. Uncrossing one side would make such a save load as
    // the other kind.
    const auto json = SaveSystem::Json::parse(MetaDataTests::ToText(Profile()->MetaData()));
    EXPECT_EQ(json["meltingData"]["openedRecipes"]["$values"], SaveSystem::Json::parse(R"(["iron_plate"])"));
    EXPECT_EQ(json["craftingData"]["openedSlotsCount"], 2);

    RestartClosedFor(1);
    EXPECT_EQ(Profile()->GetRecipeExecutionOpenedSlotsCount(RecipeExecutionType::Melting), 2)
        << "the start data is given once";
}

TEST_F(RecipeExecutionServiceTest, SkipsHandOutOneExecutionWithoutTheFreeSlotSignal) {
    int freed = 0;
    auto s = meltingService->OnFreeSlotFromExecution().Subscribe([&] { ++freed; });
    Resources().AddResource("iron_ore", 20);
    // 10 of 60 s have passed and the test never ticks, so both ingots can come only from the
    // skips.
    Queue("iron_ingot", 2, 10);

    meltingService->RemoveOneRecipeFromProgress("iron_ingot", 4);
    EXPECT_EQ(Count("iron_ingot"), 1);
    EXPECT_EQ(talents->analytics->Events().back().Parameters["skip?"], 4.0);
    const auto entry = meltingService->GetInProgressSlotData("iron_ingot");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->RemainingRecipesCount(), 1);

    meltingService->RemoveOneRecipeFromProgress("iron_ingot", 0);
    EXPECT_EQ(Count("iron_ingot"), 2);
    EXPECT_EQ(meltingService->GetInProgressSlotData("iron_ingot"), nullptr) << "the last skip removes the entry";
    EXPECT_EQ(freed, 0) << "the window frees a skipped slot on its next tick";
}

// A skip needs an execution that is still remaining. Three calls lack one: the entry is already
// gone, it is finished but not handed out, or the recipe is unknown. Each must give nothing and
// log one warning, which makes the 3 expected at the end.
TEST_F(RecipeExecutionServiceTest, SkippingASlotThatJustFinishedOrAnUnknownRecipeDoesNothingAndLogs) {
    Tests::LogCapture logs;
    Resources().AddResource("iron_ore", 10);
    Queue("iron_ingot", 1, 60);
    const auto stale = meltingService->GetInProgressSlotData("iron_ingot");
    meltingService->Tick();  // finished and handed out: the window may still hold the slot
    ASSERT_EQ(Count("iron_ingot"), 1);

    meltingService->RemoveOneRecipeFromProgress("iron_ingot", 3);
    EXPECT_EQ(Count("iron_ingot"), 1) << "no free result";
    EXPECT_EQ(EventNames().size(), 1u);

    // A finished entry that still waits for its hand-out (saved that way).
    Resources().AddResource("iron_ore", 10);
    Queue("iron_ingot", 1, 0);
    auto entry = meltingService->GetInProgressSlotData("iron_ingot");
    // Moves the single execution from remaining to done without handing it out, a state that Tick
    // does not leave behind.
    entry->Update(1, Now(), 60, false);
    ASSERT_EQ(entry->RemainingRecipesCount(), 0);
    meltingService->RemoveOneRecipeFromProgress("iron_ingot", 3);
    EXPECT_EQ(Count("iron_ingot"), 1);
    EXPECT_EQ(entry->DoneRecipesCount(), 1) << "its result is left for the hand-out";
    meltingService->Tick();
    EXPECT_EQ(Count("iron_ingot"), 2);

    meltingService->RemoveOneRecipeFromProgress("no_such_recipe", 0);
    int warnings = 0;
    // The comparison yields a bool, which adds 1 for a matching line and 0 otherwise.
    for (const auto& line : logs.Lines()) warnings += line.find("Nothing to skip for recipe") != std::string::npos;
    EXPECT_EQ(warnings, 3);
    (void)stale;
}

TEST_F(RecipeExecutionServiceTest, ASpeedTalentAddsOneSavedBoosterPerLevelAndShortensTheRunningExecution) {
    Resources().AddResource("iron_ore", 10);
    Queue("iron_ingot", 1, 20);
    meltingService->Tick();
    ASSERT_EQ(Count("iron_ingot"), 0);

    Buy("furnace");  // x2: 60 s become 30 s, and 20 s have passed
    // 20 + 10 = 30 s reaches the new duration of 60 / 2. If only the remaining 40 s were sped up,
    // 20 more seconds would be needed and no ingot would appear yet.
    Play(
        10, [this] { meltingService->Tick(); }, 1);
    EXPECT_EQ(Count("iron_ingot"), 1) << "the whole execution is sped up, its past part too";
    // Levels multiply: 2 x 2 = 4, which turns 60 s into 15 s.
    Buy("furnace");
    EXPECT_FLOAT_EQ(meltBoosters->GetFullBoosterMultiplier(Now()), 4.f);
    EXPECT_FLOAT_EQ(craftBoosters->GetFullBoosterMultiplier(Now()), 1.f);
    EXPECT_FLOAT_EQ(meltingService->GetDurationWithBoosterValue(60), 15.f);
    EXPECT_FALSE(meltBoosters->HasBaseBoosters()) << "talent boosters do not mark entries";

    RestartClosedFor(5);
    Initialize();
    EXPECT_FLOAT_EQ(meltBoosters->GetFullBoosterMultiplier(Now()), 4.f) << "kept in the save, not added again";
}

TEST_F(RecipeExecutionServiceTest, ATimedBoosterMarksEntriesAndIsDroppedOnceEnded) {
    Resources().AddResource("iron_ore", 10);
    Queue("iron_ingot", 1, 0);
    // Doubles the speed for 10 s, so the 60 s execution first shows 30 s left.
    meltBoosters->AddBooster("debug", 2, 10);
    meltingService->Tick();
    const auto entry = meltingService->GetInProgressSlotData("iron_ingot");
    EXPECT_TRUE(entry->IsBoosted());
    EXPECT_NEAR(entry->RemainingTimeInSeconds(), 30, 1e-3);
    // One second past the booster's end. The full duration applies again to all elapsed time, so
    // 60 - 11 = 49 s are left; the boosted seconds earn no lasting credit.
    Play(
        11, [this] { meltingService->Tick(); }, 1);
    EXPECT_FALSE(entry->IsBoosted());
    EXPECT_NEAR(entry->RemainingTimeInSeconds(), 49, 1e-3) << "without the booster the 60 s count again";

    meltBoosters->AddBooster("debug", 3, 100);
    meltBoosters->AddBoosterFromTalents("talent", 1.5f);
    // 200 s outlast the timed booster's 100 s. Both are still listed after loading, but once
    // initialized only the talent's x1.5 counts: 60 / 1.5 = 40.
    RestartClosedFor(200);
    EXPECT_EQ(meltBoosters->BoostersData().MultiplierBoostersCount(), 2u) << "both were saved";
    Initialize();
    EXPECT_FLOAT_EQ(meltingService->GetDurationWithBoosterValue(60), 40.f)
        << "the timed one ended while the game was closed";
}

TEST_F(RecipeExecutionServiceTest, TheTutorialShortensTheEntryOfItsRecipe) {
    Resources().AddResource("iron_ore", 10);
    Queue("iron_ingot", 1, 5);
    // 5 s have already passed, so a duration of 5 makes the entry complete on the next tick.
    meltingService->SetRecipeExecutionDuration("iron_ingot", 5);
    // Glass is not in progress, so this call has no entry to shorten and must leave the iron entry
    // alone.
    meltingService->SetRecipeExecutionDuration("glass", 5);
    meltingService->Tick();
    EXPECT_EQ(Count("iron_ingot"), 1);
}

TEST_F(RecipeExecutionServiceTest, CraftingReportsItsOwnQuestTypeAndEvent) {
    Resources().AddResource("iron_ingot", 3);
    craftingService->TryStartExecution("iron_plate");
    // Backdated by hand, because Queue serves melting.
    craftingService->GetInProgressSlotData("iron_plate")->SetStartDateInSeconds(Now() - 60);
    craftingService->Tick();
    EXPECT_EQ(Count("iron_plate"), 1);
    EXPECT_EQ(Reports(QuestType::CraftResource), 1);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"craft"});
    craftingService->ResetShowIndicators();
    EXPECT_FALSE(craftingService->NeedShowIndicator());
}

}  // namespace
