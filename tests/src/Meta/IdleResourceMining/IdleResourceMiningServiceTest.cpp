/*
 * Tests how elapsed time becomes mined items. AdvanceTrip() turns the gap since the last stamp
 * into whole trips and a leftover fraction; the service's Tick() multiplies the trips into a
 * yield, splits it among the planet's items, credits the profile, reports quests and publishes an
 * event. The tests bind a shuttle slot to a planet with TryStart(), move `now` by hand and tick,
 * so no real time passes.
 */
#include "Meta/IdleResourceMining/Services/IdleResourceMiningService.h"

#include "Meta/IdleResourceMining/Data/MiningProgressSaveData.h"
#include "tests/src/Meta/Shuttles/ShuttlesWorld.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ShuttlesTests;
using Meta::IdleResourceMining::Data::MiningProgressSaveData;
using Meta::IdleResourceMining::Services::IdleResourceMiningService;
using ::testing::HasSubstr;

// Looked up afresh on each call, so a test does not hold on to progress data from before a
// Restart() or a rebind.
std::shared_ptr<MiningProgressSaveData> Progress(ShuttlesWorld& w, const std::string& planet = "p_1") {
    return w.Profile()->GetPlanetMiningData(planet)->MiningProgressData();
}

/// Runs frames of `frame` seconds for `seconds`, ticking the service after each.
void Play(ShuttlesWorld& w, double seconds, double frame) {
    // Repeated subtraction leaves a tiny rounding residue. Comparing with 1e-9 instead of 0 keeps
    // that residue from adding one more frame.
    for (double left = seconds; left > 1e-9; left -= frame) {
        w.now += frame;
        w.mining->Tick();
    }
}

TEST(IdleResourceMiningTrip, StepsCreditWholeTripsWithinTheCap) {
    const struct {
        const char* name;
        float progress;
        double gap;
        double trips;
        float rest;
    } cases[] = {
        {"a frame inside a trip", 0.25f, 2.5, 0, 0.5f},
        {"crossing one trip", 0.9f, 1.5, 1, 0.05f},
        {"2 hours away, 60 s cap", 0.5f, 7200, 6, 0.5f},
        {"the clock went back", 0.4f, -300, 0, 0.4f},
        {"exactly the cap", 0.f, 60, 6, 0.f},
    };
    for (const auto& c : cases) {
        MiningProgressSaveData progress("shuttleSlot_1", 1000);
        // Sets the stamp and the fraction together, so the gap seen by the next call is exactly
        // the one in the table.
        progress.UpdateProgress(1000, c.progress);
        // Trips last 10 s and the cap is 60 s. A gap of 1.5 s adds 0.15 to 0.9, and 1.05 is one
        // trip with 0.05 left. A gap of 7200 s is cut to 60 s, which is 6 trips and leaves the 0.5
        // as it was.
        EXPECT_EQ(IdleResourceMiningService::AdvanceTrip(progress, 1000 + c.gap, 10, 60), c.trips) << c.name;
        EXPECT_NEAR(progress.LastFlightProgress(), c.rest, 1e-5) << c.name;
        // The stamp moves by the whole gap even if part of it was cut off or it was negative.
        // Otherwise the next step would count the discarded time again.
        EXPECT_EQ(progress.LastProgressUpdateTimeInSeconds(), 1000 + c.gap) << c.name << ": the step moves to now";
    }
}

TEST(IdleResourceMining, TheTripFractionCarriesAcrossFramesAndASave) {
    ShuttlesWorld w;
    w.mining->TryStart("p_1", w.SlotWithShuttle(1));
    // 9.9 s of a 10 s trip in frames of 4 ms, each adding 0.0004 to the fraction. The tolerance
    // below allows for the rounding of some 2500 additions.
    Play(w, 9.9, 0.004);
    EXPECT_EQ(w.Count("stone"), 0) << "no trip completed yet";
    EXPECT_NEAR(Progress(w)->LastFlightProgress(), 0.99f, 1e-3);

    w.Restart();
    EXPECT_NEAR(Progress(w)->LastFlightProgress(), 0.99f, 1e-3) << "saved as lastProgress";
    // 0.99 plus 0.02 crosses 1, so one trip is credited and 0.01 is carried on.
    Play(w, 0.2, 0.004);
    // 3 per trip: stone 1, iron 0, silicon 0 and the remainder 2 to stone.
    EXPECT_EQ(w.Count("stone"), 3);
    EXPECT_EQ(w.Count("iron_ore"), 0);
    ASSERT_EQ(w.questReports.size(), 3u) << "an item whose share rounds to 0 is still reported";
    EXPECT_EQ(std::get<2>(w.questReports[1]), "iron_ore");
    EXPECT_EQ(std::get<1>(w.questReports[1]), 0.f);
    EXPECT_NEAR(Progress(w)->LastFlightProgress(), 0.01f, 1e-3);
}

TEST(IdleResourceMining, AfterTwoHoursAwayOnlyTheCapAndTheSavedFractionCount) {
    ShuttlesWorld w;
    w.mining->TryStart("p_1", w.SlotWithShuttle(1));
    Play(w, 5, 1);  // half a trip
    w.Restart();
    w.now += 2 * 3600;
    // Cleared so that the count below covers just the ticks after the long absence.
    w.questReports.clear();
    w.mining->Tick();
    // 6 trips (60 s of 10 s trips) plus the saved half: 18 at 3 per trip.
    EXPECT_EQ(w.Count("stone") + w.Count("iron_ore") + w.Count("silicon"), 18);
    EXPECT_NEAR(Progress(w)->LastFlightProgress(), 0.5f, 1e-5);
    // The clock has not moved since the last tick, so the gap is 0 and nothing may be added.
    w.mining->Tick();
    EXPECT_EQ(w.Count("stone") + w.Count("iron_ore") + w.Count("silicon"), 18) << "the rest of the gap is lost";
    ASSERT_EQ(w.questReports.size(), 3u) << "one report per item, in share order";
    EXPECT_EQ(std::get<0>(w.questReports[0]), Meta::Quests::QuestType::IdleResourceMining);
    EXPECT_EQ(std::get<2>(w.questReports[0]), "stone");
    EXPECT_EQ(std::get<2>(w.questReports[2]), "silicon");
}

TEST(IdleResourceMining, AClockThatWentBackCreditsNothingAndMovesTheStamp) {
    ShuttlesWorld w;
    w.mining->TryStart("p_1", w.SlotWithShuttle(1));
    Play(w, 4, 1);
    w.now -= 3600;
    w.mining->Tick();
    EXPECT_EQ(w.Count("stone"), 0);
    EXPECT_EQ(Progress(w)->LastProgressUpdateTimeInSeconds(), w.now);
    EXPECT_NEAR(Progress(w)->LastFlightProgress(), 0.4f, 1e-5);
    // The fraction of 0.4 survived the jump, so 6 s are enough to finish the trip.
    Play(w, 6, 1);
    EXPECT_EQ(w.Count("stone"), 3) << "counting goes on from the new time";
}

TEST(IdleResourceMining, StartingAMinedPlanetRebindsItAndRestartsTheTrip) {
    ShuttlesWorld w;
    const std::string first = w.SlotWithShuttle(1);
    const std::string second = w.SlotWithShuttle(2);
    w.mining->TryStart("p_1", first);
    Play(w, 8, 1);
    w.questReports.clear();
    // A planet that is already mined is not refused: the new slot replaces the old one and a start
    // is reported again.
    EXPECT_TRUE(w.mining->TryStart("p_1", second));
    EXPECT_EQ(Progress(w)->ShuttleSlotId(), second);
    EXPECT_EQ(Progress(w)->LastFlightProgress(), 0.f);
    ASSERT_EQ(w.questReports.size(), 1u);
    EXPECT_EQ(std::get<0>(w.questReports[0]), Meta::Quests::QuestType::StartIdleResourceMining);
    EXPECT_EQ(std::get<2>(w.questReports[0]), "p_1");
    // Had the old 0.8 been kept, 8 more seconds would have made 1.6 trips and a credit. With the
    // fraction reset they reach just 0.8.
    Play(w, 8, 1);
    EXPECT_EQ(w.Count("stone"), 0) << "the old partial trip is gone";

    std::optional<std::string> removed;
    EXPECT_TRUE(w.mining->TryStop("p_1", removed));
    EXPECT_EQ(removed, second);
    // The second stop finds nothing to stop. It also clears the out parameter, which still held
    // the slot from the first call.
    EXPECT_FALSE(w.mining->TryStop("p_1", removed));
    EXPECT_FALSE(removed.has_value());
}

TEST(IdleResourceMining, TheStarsMultiplierIsAppliedAndRoundedUp) {
    ShuttlesWorld w;
    std::vector<std::string> added;
    auto sub = w.mining->OnAddResources().Subscribe([&](const auto& info) {
        added.push_back(info.PlanetId + " " + info.ItemId + " " + std::to_string(int(info.Count)));
    });
    w.mining->TryStart("p_1", w.SlotWithShuttle(2));  // x1.5
    Play(w, 10, 1);
    // 3 x 1 x 1.5 = 4.5, rounded up to 5: 2, 1 and 1, and the remainder 1 to stone.
    EXPECT_THAT(added, ::testing::ElementsAre("p_1 stone 3", "p_1 iron_ore 1", "p_1 silicon 1"));
    EXPECT_EQ(w.Count("stone"), 3);
}

TEST(IdleResourceMining, LargeYieldsStayExact) {
    ShuttlesWorld w;
    w.database->planetDatas[0].miningLevels = {{1e9, 0}};
    // A single item with the whole share receives the full yield, so the split cannot blur the
    // amount.
    w.database->planetDatas[0].itemsPercentages = {{"stone", 1.f}};
    w.mining->TryStart("p_1", w.SlotWithShuttle(5));  // x5
    // 60 s is exactly the cap, so all of the gap counts. The result of 3e10 is beyond 32 bits, but
    // a double still holds it exactly.
    w.now += 60;
    w.mining->Tick();
    EXPECT_EQ(w.Count("stone"), 3e10) << "6 trips of 1e9 at x5, far past 32 bits";
}

// The broken planets fail at different lookups: the slot, the shuttle and the planet data. An
// error at one of them must not keep p_2 from being credited in the same tick.
TEST(IdleResourceMining, BrokenBindingsAreLoggedAndSkipped) {
    ShuttlesWorld w;
    w.database->planetDatas.push_back(Planet("p_2"));
    w.database->planetDatas.push_back(Planet("p_3"));
    const std::string slot = w.SlotWithShuttle(1);
    w.mining->TryStart("p_1", "shuttleSlot_9");  // no such slot
    w.mining->TryStart("p_2", slot);
    w.mining->TryStart("p_3", w.SlotWithShuttle(1));
    w.mining->TryStart("p_4", slot);          // no planet data
    w.Profile()->RemoveShuttle("shuttle_3");  // p_3's shuttle is gone, its slot still names it
    // Captured from here on, so only errors of the tick are compared and not those of the setup.
    Tests::LogCapture log;
    w.now += 10;
    w.mining->Tick();
    EXPECT_EQ(w.Count("stone"), 3) << "only p_2 is credited";
    // The order is left open, since it depends on how the service walks through the planets.
    EXPECT_THAT(log.Errors(),
                ::testing::UnorderedElementsAre(HasSubstr("SlotDatas dose not have slot id = shuttleSlot_9!"),
                                                HasSubstr("ShuttleDatas dose not have shuttle of id = shuttle_3!"),
                                                HasSubstr("dose not have planet data with planet id = p_4")));
    // The 10 s made one full trip, which was taken off the progress although nothing could be
    // credited for it.
    EXPECT_NEAR(Progress(w, "p_1")->LastFlightProgress(), 0.f, 1e-6) << "the skipped trip is spent, not retried";
    // An error while crediting does not undo the binding; p_4 keeps its slot.
    EXPECT_TRUE(w.Profile()->GetPlanetMiningData("p_4")->HasShuttleSlot());
}

}  // namespace
