/*
 * Loads stored records that differ from what the game writes, and checks what MetaData makes of
 * them. Most tests take the JSON of a golden file or of a new record, change one part of it, load
 * it through FromText and look at the result. They cover null list entries, missing members, empty
 * against null ids, and the numeric form of a level result.
 */
#include "Meta/Data/MetaData.h"
#include "tests/support/LogCapture.h"
#include "tests/src/Meta/Data/MetaDataTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Meta::Data::MetaData;
using MetaDataTests::FromText;
using MetaDataTests::ToText;
using SaveSystem::Json;

// Lists of records may hold null in a stored file; no rule expects one, so the
// load drops them (they carry no data) and says so.
TEST(MetaDataLoad, NullRecordsInListsAreDroppedAndLogged) {
    // Each path names the keys from the root of the record down to one list; the last key is also
    // the name expected in the log.
    const std::vector<std::vector<std::string>> paths{
        {"planetMiningDatas"},
        {"shuttleSlotDatas"},
        {"shuttleDatas"},
        {"baseMissions"},
        {"temporaryMissions"},
        {"meltingData", "recipesInProgress"},
        {"modulesData", "allModules"},
        {"modulesData", "uniqueAddedModules"},
    };
    const Json golden = Json::parse(MetaDataTests::ReadBytes(MetaDataTests::GoldenPath("MetaData.sav")));
    for (const auto& path : paths) {
        Json stored = golden;
        Json* list = &stored;
        for (const auto& key : path) list = &(*list)[key];
        // Taken before the nulls go in. One is put at the front and one at the back, so the list
        // grows by two and must come back to this size.
        const auto before = (*list)["$values"].size();
        (*list)["$values"].insert((*list)["$values"].begin(), nullptr);
        (*list)["$values"].push_back(nullptr);

        // Made anew for each path and before the load, so the single line it holds belongs to the
        // list under test.
        Tests::LogCapture log("SaveSystem");
        auto loaded = FromText(stored.dump());
        Json reloaded = Json::parse(ToText(*loaded));
        const Json* again = &reloaded;
        for (const auto& key : path) again = &(*again)[key];
        // Counted in a second write of the loaded record, which shows that the nulls are gone from
        // the record itself.
        EXPECT_EQ((*again)["$values"].size(), before) << path.back();
        ASSERT_EQ(log.LevelledLines().size(), 1u) << path.back();
        EXPECT_NE(log.LevelledLines()[0].find(path.back() + ": dropped 2 null entries"), std::string::npos)
            << log.LevelledLines()[0];
    }
}

TEST(MetaDataLoad, MissingMembersKeepTheirNewRecordValues) {
    MetaData fresh;
    auto stored = Json::parse(ToText(fresh));
    // Covers whole nested records and a map; the plain counter is removed separately below.
    for (const char* member : {"offerSaveData", "tutorials", "levelResultData", "planetSessionMap", "meltingData"})
        stored.erase(member);
    stored.erase("shuttleIdCounter");
    auto loaded = FromText(stored.dump());
    // Comparing the full text covers the members that were removed and those that were left in
    // place.
    EXPECT_EQ(ToText(*loaded), ToText(fresh));
}

TEST(MetaDataLoad, AnEmptySlotIdIsNotAFreeSlotButANullOneIs) {
    auto stored = Json::parse(MetaDataTests::ReadBytes(MetaDataTests::GoldenPath("MetaData.sav")));
    // The first slot held shuttle_1 and now holds an empty id. It still counts as taken, so the
    // search has to pass it and stop at the second slot, whose id is null.
    stored["shuttleSlotDatas"]["$values"][0]["shuttleId"] = "";
    auto loaded = FromText(stored.dump());
    std::shared_ptr<Meta::Shuttles::Data::ShuttleSlotSaveData> free;
    ASSERT_TRUE(loaded->TryGetFirstFreeShuttleSlot(free));
    EXPECT_EQ(free->ID(), "shuttleSlot_2");
}

TEST(MetaDataLoad, ALevelResultIsStoredAsItsNumber) {
    using Game::LevelCompletion::LevelResult;
    for (auto result : {LevelResult::CoreDestroyed, LevelResult::ExitFromUI, LevelResult::None}) {
        MetaData meta;
        meta.LevelResultData().UpdateCompleteLevelResult(result);
        const auto json = Json::parse(ToText(meta));
        // Checks the stored number itself, because a round trip alone would also pass if the
        // result were stored as a name.
        EXPECT_EQ(json["levelResultData"]["levelResult"], static_cast<int>(result));
        EXPECT_EQ(FromText(json.dump())->LevelResultData().LevelResult(), result);
    }
}

}  // namespace
