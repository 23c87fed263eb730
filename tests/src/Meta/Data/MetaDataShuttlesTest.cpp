/*
 * Exercises the shuttle side of MetaData: handing out ids, looking up shuttles and slots, picking
 * a free or unused slot, and sorting or removing shuttles. Slots and planets are linked only by
 * id: a slot holds a shuttle id, and a planet's mining progress holds a slot id. Emptying a slot
 * therefore has to search the planets for trips that name it. The tests build this state through
 * the public methods and read results back the same way.
 */
#include "Meta/Data/MetaData.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Meta::Data::MetaData;
using Meta::IdleResourceMining::Data::MiningProgressSaveData;
using Meta::IdleResourceMining::Data::PlanetIdleResourceMiningSaveData;
using Meta::Shuttles::Data::ShuttleSaveData;
using Meta::Shuttles::Data::ShuttleSlotSaveData;

// Leaving out the shuttle gives an empty slot, because SetShuttle is then not called at all.
std::shared_ptr<ShuttleSlotSaveData> Slot(const std::string& id, std::optional<std::string> shuttle = std::nullopt) {
    auto slot = std::make_shared<ShuttleSlotSaveData>(id);
    if (shuttle) slot->SetShuttle(*shuttle);
    return slot;
}

// Starts a trip on the planet that names the slot by id. The planet is not added beforehand, so
// GetPlanetMiningData has to supply an object for an id it has not met.
void Mine(MetaData& meta, const std::string& planet, const std::string& slotId) {
    meta.GetPlanetMiningData(planet)->SetStartMiningProgressData(
        std::make_shared<MiningProgressSaveData>(slotId, 100.0));
}

TEST(MetaDataShuttles, NewShuttleIdsStartAtOne) {
    MetaData meta;
    EXPECT_EQ(meta.GetNewShuttleId(), 1);
    EXPECT_EQ(meta.GetNewShuttleId(), 2);
}

TEST(MetaDataShuttles, LookupsOfUnknownIdsLogAndAnswerNull) {
    Tests::LogCapture log("SHUTTLES");
    MetaData meta;
    meta.AddShuttle(std::make_shared<ShuttleSaveData>("shuttle_1", 2));
    meta.AddShuttleSlot(Slot("shuttleSlot_1"));

    EXPECT_EQ(meta.GetShuttle("shuttle_1")->StarsCount(), 2);
    EXPECT_EQ(meta.GetShuttle("shuttle_9"), nullptr);
    EXPECT_EQ(meta.GetShuttleSlot("shuttleSlot_9"), nullptr);
    // The shuttle exists here and only the slot is unknown, so this call accounts for the third
    // log line.
    meta.AddShuttleToSlot("shuttleSlot_9", "shuttle_1");
    EXPECT_FALSE(meta.ShuttleSlotDatas()[0]->HasShuttleId()) << "an unknown slot changes no slot";

    // Three failed lookups give three lines in call order; the successful GetShuttle adds none.
    // The text is compared in full, so rewording a message breaks this test.
    EXPECT_EQ(log.LevelledLines(), (std::vector<std::string>{
                                       "E SHUTTLES: [SHUTTLES]ShuttleDatas dose not have shuttle of id = shuttle_9!",
                                       "E SHUTTLES: [SHUTTLES]SlotDatas dose not have slot id = shuttleSlot_9!",
                                       "E SHUTTLES: [SHUTTLES]SlotDatas dose not have slot id = shuttleSlot_9!",
                                   }));
}

TEST(MetaDataShuttles, FirstFreeSlot) {
    struct Case {
        const char* name;
        std::vector<std::optional<std::string>> slots;  // shuttle in each slot
        std::optional<std::string> freeSlot;
    };
    const std::vector<Case> cases{
        {"no slots", {}, std::nullopt},
        {"all occupied", {"a", "b"}, std::nullopt},
        {"first free wins", {"a", std::nullopt, std::nullopt}, "slot_1"},
    };
    for (const auto& c : cases) {
        MetaData meta;
        for (size_t i = 0; i < c.slots.size(); ++i) meta.AddShuttleSlot(Slot("slot_" + std::to_string(i), c.slots[i]));
        // Starts as a real slot so that a failed search is seen to overwrite the argument with
        // null, not merely leave it alone.
        std::shared_ptr<ShuttleSlotSaveData> slot = Slot("stale");
        const bool found = meta.TryGetFirstFreeShuttleSlot(slot);
        EXPECT_EQ(found, c.freeSlot.has_value()) << c.name;
        // A null slot becomes nullopt, so found and not found are compared in one line.
        EXPECT_EQ(slot ? std::optional<std::string>(slot->ID()) : std::nullopt, c.freeSlot) << c.name;
    }
}

TEST(MetaDataShuttles, FirstNotUsedSlotSkipsTheUsedIds) {
    MetaData meta;
    meta.AddShuttleSlot(Slot("s1", "a"));
    meta.AddShuttleSlot(Slot("s2", "b"));
    Mine(meta, "p_1", "s1");
    EXPECT_EQ(meta.GetUsedShuttleSlotIds(), std::vector<std::string>{"s1"});
    // Both slots hold a shuttle, yet s2 is returned: a slot counts as used when a planet's trip
    // names it, not when it is occupied.
    EXPECT_EQ(meta.GetFirstNotUsedShuttleSlotOrNull(meta.GetUsedShuttleSlotIds())->ID(), "s2");
    EXPECT_EQ(meta.GetFirstNotUsedShuttleSlotOrNull({"s1", "s2"}), nullptr);
}

TEST(MetaDataShuttles, RemovingTheShuttleOfASlotEndsEveryTripBoundToIt) {
    MetaData meta;
    meta.AddShuttleSlot(Slot("s1", "shuttle_1"));
    meta.AddShuttleSlot(Slot("s2", "shuttle_2"));
    Mine(meta, "p_1", "s1");
    Mine(meta, "p_2", "s1");
    Mine(meta, "p_3", "s2");
    // Raises p_1 to level 1 so that ending its trip can be told apart from resetting the whole
    // planet record.
    meta.IncreaseMiningLevel("p_1");

    // The old value shows that the call writes its out parameter: shuttle_1 on success, nullopt
    // when the slot is already empty.
    std::optional<std::string> removed = "stale";
    ASSERT_TRUE(meta.TryRemoveShuttleFromShuttleSlot("s1", removed));
    EXPECT_EQ(removed, "shuttle_1");
    EXPECT_FALSE(meta.GetShuttleSlot("s1")->HasShuttleId());
    EXPECT_FALSE(meta.GetPlanetMiningData("p_1")->HasShuttleSlot());
    EXPECT_FALSE(meta.GetPlanetMiningData("p_2")->HasShuttleSlot());
    EXPECT_TRUE(meta.GetPlanetMiningData("p_3")->HasShuttleSlot()) << "another slot's trip stays";
    EXPECT_EQ(meta.GetPlanetMiningData("p_1")->MiningLevel(), 1) << "the mining level stays";

    EXPECT_FALSE(meta.TryRemoveShuttleFromShuttleSlot("s1", removed)) << "the slot is empty now";
    EXPECT_EQ(removed, std::nullopt);
    EXPECT_FALSE(meta.TryRemoveShuttleFromShuttleSlot("s9", removed));
}

TEST(MetaDataShuttles, SortByStarsInBothDirections) {
    MetaData meta;
    // Star counts repeat on purpose. Only the counts are compared below, so the order of shuttles
    // with equal stars is left open.
    const std::vector<int> stars{3, 1, 5, 2, 4, 1, 5, 3, 2, 4, 1, 5, 3, 2, 4, 5, 1, 2, 3, 4};
    for (size_t i = 0; i < stars.size(); ++i)
        meta.AddShuttle(std::make_shared<ShuttleSaveData>("shuttle_" + std::to_string(i), stars[i]));

    auto starsOf = [](const Meta::Data::ShuttleList& list) {
        std::vector<int> out;
        for (const auto& s : list) out.push_back(s->StarsCount());
        return out;
    };
    auto ascending = stars;
    std::sort(ascending.begin(), ascending.end());
    auto descending = std::vector<int>(ascending.rbegin(), ascending.rend());

    EXPECT_EQ(starsOf(meta.SortShuttleDatas(true)), descending) << "sort to min: most stars first";
    EXPECT_EQ(starsOf(meta.SortShuttleDatas(false)), ascending) << "fewest stars first";
    // Equal addresses mean the sort returns the stored list itself, so sorting also changes the
    // order that ShuttleDatas shows afterwards.
    EXPECT_EQ(&meta.SortShuttleDatas(false), &meta.ShuttleDatas()) << "sorted in place";
}

TEST(MetaDataShuttles, RemoveShuttleTakesTheFirstWithTheId) {
    MetaData meta;
    meta.AddShuttle(std::make_shared<ShuttleSaveData>("a", 1));
    meta.AddShuttle(std::make_shared<ShuttleSaveData>("a", 2));
    // The two shuttles share an id and differ in stars; the survivor having 2 stars proves the
    // first was taken. Removing an unknown id leaves the count at 1.
    meta.RemoveShuttle("a");
    meta.RemoveShuttle("missing");
    ASSERT_EQ(meta.ShuttlesCount(), 1);
    EXPECT_EQ(meta.ShuttleDatas()[0]->StarsCount(), 2);
}

}  // namespace
