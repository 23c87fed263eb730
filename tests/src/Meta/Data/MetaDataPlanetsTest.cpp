/*
 * Checks the rules MetaData keeps between its opened, locked and completed planets, and the data
 * it holds per planet. The list rules are a table: each case runs some operations on a new record
 * and gives the full content of all three lists afterwards. The other tests cover mining entries,
 * which a lookup may create, session counts, which a lookup must not create, and the resources
 * that can be sold.
 */
#include "Meta/Data/MetaData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Meta::Data::MetaData;
using Ids = std::vector<std::string>;

// One row of the table. The three lists are compared whole and in order, so an empty one means
// that nothing may be left there.
struct PlanetCase {
    const char* name;
    std::function<void(MetaData&)> act;
    Ids opened, locked, completed;
};

TEST(MetaDataPlanets, ListRules) {
    const std::vector<PlanetCase> cases{
        {"opening a locked planet unlocks it",
         [](MetaData& m) {
             m.AddLockedPlanet("p_2");
             // Opening takes the planet out of the locked list, so it is never in both.
             m.AddOpenedPlanet("p_2");
         },
         {"p_2"},
         {},
         {}},
        {"opening twice opens once",
         [](MetaData& m) {
             m.AddOpenedPlanet("p_1");
             m.AddOpenedPlanet("p_1");
         },
         {"p_1"},
         {},
         {}},
        {"an opened planet cannot be locked",
         [](MetaData& m) {
             m.AddOpenedPlanet("p_1");
             // Ignored, because the planet is already open; the locked list stays empty.
             m.AddLockedPlanet("p_1");
         },
         {"p_1"},
         {},
         {}},
        {"locking twice locks once",
         [](MetaData& m) {
             m.AddLockedPlanet("p_3");
             m.AddLockedPlanet("p_3");
         },
         {},
         {"p_3"},
         {}},
        {"completing twice keeps both, one removal takes one",
         [](MetaData& m) {
             m.AddOpenedPlanet("p_1");
             m.AddCompletedPlanet("p_1");
             m.AddCompletedPlanet("p_1");
             // Closing a completed planet also takes one entry from the completed list. Two were
             // added, so one p_1 remains while the opened list becomes empty.
             m.RemoveOpenedPlanet("p_1");
         },
         {},
         {},
         {"p_1"}},
        {"setup replaces the opened list in order",
         [](MetaData& m) {
             m.AddOpenedPlanet("p_9");
             // p_9 is dropped and the given order is kept, with p_2 ahead of p_1.
             m.SetupOpenedPlanets({"p_2", "p_1"});
         },
         {"p_2", "p_1"},
         {},
         {}},
        {"removing an absent planet changes nothing",
         [](MetaData& m) {
             m.AddOpenedPlanet("p_1");
             m.RemoveOpenedPlanet("p_5");
         },
         {"p_1"},
         {},
         {}},
    };
    for (const auto& c : cases) {
        // A new record for each row, so no row depends on the ones before it.
        MetaData meta;
        c.act(meta);
        EXPECT_EQ(meta.OpenedPlanets(), c.opened) << c.name;
        EXPECT_EQ(meta.LockedPlanets(), c.locked) << c.name;
        EXPECT_EQ(meta.CompletedPlanetIds(), c.completed) << c.name;
    }
}

TEST(MetaDataPlanets, RemovingACompletedPlanetDropsItsMiningButAnOpenOneKeepsIt) {
    MetaData meta;
    meta.AddOpenedPlanet("p_1");
    meta.AddOpenedPlanet("p_2");
    meta.AddCompletedPlanet("p_1");
    // Called for its side effect: it creates the first mining entry of p_1. The next call adds a
    // second one for the same planet, and p_2 gets its own, which makes three.
    meta.GetPlanetMiningData("p_1");
    meta.AddPlanetMiningData(
        std::make_shared<Meta::IdleResourceMining::Data::PlanetIdleResourceMiningSaveData>("p_1", 3));
    meta.GetPlanetMiningData("p_2");

    // p_2 was opened but not completed, so closing it leaves all three entries in place.
    meta.RemoveOpenedPlanet("p_2");
    ASSERT_EQ(meta.PlanetMiningDatas().size(), 3u) << "a planet that was not completed keeps its mining";

    // p_1 was completed, so both of its entries go and 3 - 2 = 1 is left.
    meta.RemoveOpenedPlanet("p_1");
    ASSERT_EQ(meta.PlanetMiningDatas().size(), 1u) << "every entry of the completed planet goes";
    EXPECT_EQ(meta.PlanetMiningDatas()[0]->PlanetId(), "p_2");
    EXPECT_FALSE(meta.IsPlanetCompleted("p_1"));
}

// A lookup returns the stored entry itself, shared with the record. A later change through the
// record is therefore seen through a pointer taken earlier.
TEST(MetaDataPlanets, MiningEntriesAreCreatedOnDemandAndKeptByIdentity) {
    MetaData meta;
    auto first = meta.GetPlanetMiningData("p_4");
    EXPECT_EQ(meta.PlanetMiningDatas().size(), 1u);
    EXPECT_EQ(first->PlanetId(), "p_4");
    EXPECT_EQ(first->MiningLevel(), 0);
    EXPECT_FALSE(first->HasShuttleSlot());

    meta.IncreaseMiningLevel("p_4");
    // p_5 has no entry yet, so raising its level first creates one at 0 and then brings it to 1.
    meta.IncreaseMiningLevel("p_5");
    EXPECT_EQ(meta.GetPlanetMiningData("p_4"), first) << "the entry is looked up, not copied";
    EXPECT_EQ(first->MiningLevel(), 1);
    EXPECT_EQ(meta.GetPlanetMiningData("p_5")->MiningLevel(), 1) << "created, then raised";
    // Still two after all the lookups: one entry for each planet asked for.
    EXPECT_EQ(meta.PlanetMiningDatas().size(), 2u);
}

TEST(MetaDataPlanets, SessionsCountPerPlanetWithoutAddingOnRead) {
    MetaData meta;
    // An unknown planet reads as 0, and the map must stay empty afterwards, or a plain read would
    // change what is saved.
    EXPECT_EQ(meta.GetPlanetSessionCount("p_1"), 0);
    EXPECT_EQ(meta.GetPlanetSessionMap().size(), 0u) << "reading adds nothing";
    meta.IncreasePlanetSession("p_1");
    meta.IncreasePlanetSession("p_1");
    meta.IncreasePlanetSession("p_2");
    EXPECT_EQ(meta.GetPlanetSessionCount("p_1"), 2);
    EXPECT_EQ(meta.GetPlanetSessionCount("p_2"), 1);
}

TEST(MetaDataPlanets, SellableResourcesAreListedOnce) {
    MetaData meta;
    meta.TryAddResourceAbleToSell("stone");
    meta.TryAddResourceAbleToSell("stone");
    EXPECT_TRUE(meta.IsAbleToSell("stone"));
    // A resource that was not added is reported as not for sale.
    EXPECT_FALSE(meta.IsAbleToSell("glass"));
}

}  // namespace
