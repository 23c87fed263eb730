/*
 * Runs the shuttle and slot providers on the profile of the shared test world and reads the
 * resulting ids back as plain strings. Restart takes the world through a save and a new start,
 * which separates what the save keeps from what the providers work out again. The slot tests buy
 * talents to open slots and also watch planet mining, because a planet is mined through a slot and
 * stops when that slot loses its shuttle.
 */
#include "tests/src/Meta/Shuttles/ShuttlesWorld.h"

#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "tests/src/Meta/Data/MetaDataTestSupport.h"
#include "tests/support/LogCapture.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ShuttlesTests;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using SlotPtr = Meta::Shuttles::Providers::ShuttleSlotsProvider::SlotPtr;

std::vector<std::string> ShuttleIds(ShuttlesWorld& w) {
    std::vector<std::string> ids;
    for (const auto& shuttle : w.Profile()->MetaData().ShuttleDatas()) ids.push_back(shuttle->ID());
    return ids;
}

// A busy slot is written as slot:shuttle and a free one as its bare id, so a single list
// comparison checks order, numbering and occupancy together.
std::vector<std::string> SlotIds(ShuttlesWorld& w) {
    std::vector<std::string> ids;
    for (const auto& slot : w.slots->AllShuttleSlots())
        ids.push_back(slot->ID() + (slot->HasShuttleId() ? ":" + *slot->ShuttleId() : ""));
    return ids;
}

TEST(ShuttlesProvider, NumbersStartAtTwoAndAreNeverReusedAcrossRemovalsAndSaves) {
    ShuttlesWorld w;
    int updates = 0;
    auto sub = w.shuttles->OnShuttlesUpdate().Subscribe([&] { ++updates; });
    for (int stars : {1, 2, 3}) w.shuttles->AddShuttle(stars);
    // The counter goes up before the id is made, and the id is one above the counter: the first
    // add gives shuttle_2, the third leaves the counter at 3 and gives shuttle_4.
    EXPECT_THAT(ShuttleIds(w), ElementsAre("shuttle_2", "shuttle_3", "shuttle_4"));
    EXPECT_EQ(nlohmann::json::parse(MetaDataTests::ToText(w.Profile()->MetaData()))["shuttleIdCounter"], 3);

    w.shuttles->RemoveShuttle("shuttle_3");
    w.Restart();
    // The counter goes from 3 to 4, hence shuttle_5. Numbering by the shuttles left would clash:
    // with two remaining, the third would become shuttle_4 a second time.
    const auto added = w.shuttles->AddShuttle(2);
    EXPECT_EQ(added->ID(), "shuttle_5") << "the counter survives the save; 3 is not given again";
    EXPECT_EQ(added->StarsCount(), 2);
    EXPECT_THAT(ShuttleIds(w), ElementsAre("shuttle_2", "shuttle_4", "shuttle_5"));
    EXPECT_EQ(updates, 4) << "three adds and the removal, before the restart";
}

TEST(ShuttlesProvider, RemovingAnUnknownShuttleChangesNothingButStillReports) {
    ShuttlesWorld w;
    w.shuttles->AddShuttle(1);
    int updates = 0;
    // Subscribed after the add, so the single update counted below comes from the removal alone.
    auto sub = w.shuttles->OnShuttlesUpdate().Subscribe([&] { ++updates; });
    w.shuttles->RemoveShuttle("shuttle_9");
    EXPECT_THAT(ShuttleIds(w), ElementsAre("shuttle_2"));
    EXPECT_EQ(updates, 1);
}

TEST(ShuttleSlotsProvider, ATalentLevelOpensItsCountOfFreeSlotsAtTheEnd) {
    ShuttlesWorld w;
    w.Buy("hangar");
    ASSERT_THAT(SlotIds(w), ElementsAre("shuttleSlot_1"));
    w.slots->AddShuttleToSlot("shuttleSlot_1", w.shuttles->AddShuttle(1)->ID());
    // The first level opened one slot and this one opens two more, 1 + 2 = 3. They are appended,
    // so the busy slot keeps its place, its id and its shuttle.
    w.Buy("hangar");  // its second level: two slots
    EXPECT_THAT(SlotIds(w), ElementsAre("shuttleSlot_1:shuttle_2", "shuttleSlot_2", "shuttleSlot_3"));
    w.Buy("charts");  // a negative count opens none
    EXPECT_EQ(w.Profile()->ShuttleSlotsCount(), 3);
    w.Restart();
    EXPECT_EQ(w.Profile()->ShuttleSlotsCount(), 3) << "levels the provider saw are not replayed at start";
}

TEST(ShuttleSlotsProvider, SlotsOfLevelsBoughtWhileNoProviderListenedAreOpenedAtStart) {
    // With false the providers are not started, so the purchases below raise talent levels without
    // opening slots.
    ShuttlesWorld w(false);
    w.Buy("hangar");
    w.Buy("hangar");
    w.Buy("charts");
    ASSERT_EQ(w.Profile()->ShuttleSlotsCount(), 0);
    // Start makes up for the missed levels: 1 + 2 from the two hangar levels and none from charts,
    // three in all.
    w.Start();
    EXPECT_THAT(SlotIds(w), ElementsAre("shuttleSlot_1", "shuttleSlot_2", "shuttleSlot_3"));

    // The bought slot counts as owed too, so a restart adds nothing.
    w.Profile()->SetShuttleSlotForHardHasBought();
    SlotPtr bought;
    w.slots->AddNewShuttleSlot(bought);
    // Owed are three talent slots and the bought one, and four exist, so neither start finds a
    // slot to open. The second restart shows that the count stays put when repeated.
    w.Restart();
    w.Restart();
    EXPECT_EQ(w.Profile()->ShuttleSlotsCount(), 4);
}

TEST(ShuttleSlotsProvider, EmptyingASlotStopsThePlanetsItMinesAndAFreeSlotReportsFalse) {
    ShuttlesWorld w;
    // The set-up leaves shuttle_2 in shuttleSlot_1, shuttleSlot_2 free and shuttle_3 in
    // shuttleSlot_3. Shuttle and slot numbers differ on purpose of the check, so mixing them up
    // would show.
    const std::string busy = w.SlotWithShuttle(1);
    SlotPtr free;
    w.slots->AddNewShuttleSlot(free);
    const std::string other = w.SlotWithShuttle(2);
    w.mining->TryStart("p_1", busy);
    w.mining->TryStart("p_2", other);

    // Filled beforehand to prove that a call which removes nothing also clears the output instead
    // of leaving the old value in it.
    std::optional<std::string> removed = "stale";
    EXPECT_FALSE(w.slots->TryRemoveShuttleFromSlot(free->ID(), removed));
    EXPECT_FALSE(removed.has_value());
    EXPECT_TRUE(w.Profile()->GetPlanetMiningData("p_1")->HasShuttleSlot());

    EXPECT_TRUE(w.slots->TryRemoveShuttleFromSlot(busy, removed));
    EXPECT_EQ(removed, "shuttle_2");
    EXPECT_FALSE(w.Profile()->GetPlanetMiningData("p_1")->HasShuttleSlot());
    EXPECT_TRUE(w.Profile()->GetPlanetMiningData("p_2")->HasShuttleSlot()) << "another slot's planet mines on";

    // Here the slot is found from the shuttle's id, and its planet must stop just as when the slot
    // is named. The slots themselves stay; they only become free.
    w.slots->TryRemoveShuttleFromAnySlot("shuttle_3");
    EXPECT_FALSE(w.Profile()->GetPlanetMiningData("p_2")->HasShuttleSlot());
    EXPECT_THAT(SlotIds(w), ElementsAre("shuttleSlot_1", "shuttleSlot_2", "shuttleSlot_3"));
}

TEST(ShuttleSlotsProvider, UnknownSlotsAreLoggedAndLeftAlone) {
    ShuttlesWorld w;
    Tests::LogCapture log;
    EXPECT_EQ(w.slots->GetShuttleSlot("shuttleSlot_7"), nullptr);
    // Filling an unknown slot must not create it, hence the slot count of 0 below. Reading and
    // filling each log their own message, in call order.
    w.slots->AddShuttleToSlot("shuttleSlot_7", "shuttle_2");
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasSubstr("Dose not have ShuttleSlotSaveData to shuttle slot id = shuttleSlot_7"),
                            HasSubstr("SlotDatas dose not have slot id = shuttleSlot_7!")));
    EXPECT_EQ(w.Profile()->ShuttleSlotsCount(), 0);
}

}  // namespace
