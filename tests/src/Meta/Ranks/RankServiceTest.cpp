/*
 * Checks how a player's rank is found: the trophy track gives the level the player stands in, the
 * level names a rank, and the rank database gives its title and icon. The service tests build a
 * small track and database by hand and move along it by adding experience. The others cover the
 * reading of the database from JSON and the agreement of the shipped ranks with the shipped trophy
 * levels.
 */
#include "Meta/Ranks/Services/RankService.h"

#include "Meta/Ranks/Configs/RankDatabaseReader.h"
#include "Meta/Trophies/Configs/TrophiesConfigReader.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SpriteLibrary.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Meta::Ranks::RankId;
using Meta::Ranks::Configs::RankDatabase;
using Meta::Ranks::Configs::RankDescriptor;
using Meta::Ranks::Services::RankService;
using Meta::Trophies::Configs::TrophiesConfig;
using Meta::Trophies::Configs::TrophyDescriptor;

// A track of three levels, ranked Cadet, Unknown and Ace, with its ranks.
struct Ranks {
    // The track is the same for every test and only the database entries vary. The service works
    // on the same track object that the tests add experience to, so it follows the player without
    // being told.
    explicit Ranks(std::vector<RankDescriptor> ranks) {
        auto levels = std::make_shared<TrophiesConfig>();
        levels->Levels = {TrophyDescriptor{"t0", 1, 100, "", RankId::Cadet},
                          TrophyDescriptor{"t1", 2, 100, "", RankId::Unknown},
                          TrophyDescriptor{"t2", 3, 100, "", RankId::Ace}};
        track = std::make_shared<Meta::Trophies::Services::TrophyService>(world.profile, levels);
        auto database = std::make_shared<RankDatabase>();
        database->Ranks = std::move(ranks);
        service = std::make_shared<RankService>(track, database);
    }
    ProfileTests::ProfileWorld world;
    std::shared_ptr<Meta::Trophies::Services::TrophyService> track;
    std::shared_ptr<RankService> service;
};

TEST(RankService, TheRankFollowsTheLevelThePlayerStandsInAndTheFirstEntryOfARankCounts) {
    // Cadet is listed twice on purpose, and the first title is the one expected. Unknown has an
    // entry like any other rank.
    Ranks ranks({{RankId::Cadet, "CADET", "ranks/cadet"},
                 {RankId::Unknown, "NO RANK", ""},
                 {RankId::Ace, "ACE", "ranks/ace"},
                 {RankId::Cadet, "SECOND CADET", ""}});
    const std::vector<std::pair<RankId, std::string>> steps{
        {RankId::Cadet, "CADET"}, {RankId::Unknown, "NO RANK"}, {RankId::Ace, "ACE"}};
    for (const auto& [rank, title] : steps) {
        EXPECT_EQ(ranks.service->GetRank(), rank) << title;
        EXPECT_EQ(ranks.service->GetDescriptor(ranks.service->GetRank()).Name, title);
        // Each level takes 100, so one addition moves the player on by exactly one: Cadet at 0,
        // Unknown at 100, Ace at 200. The addition after the last step is not looked at.
        ranks.track->AddExperience(100);
    }
}

TEST(RankService, ARankWithoutAnEntryFailsNamingIt) {
    Ranks ranks({{RankId::Cadet, "CADET", ""}});
    // Unknown gets no special treatment: without an entry it fails as Legend does. The whole
    // message is compared, so the name of the rank has to be in it.
    for (const auto& [rank, text] : std::vector<std::pair<RankId, std::string>>{
             {RankId::Unknown, "[RANK]: В RankDatabase нет звания для айди: Unknown"},
             {RankId::Legend, "[RANK]: В RankDatabase нет звания для айди: Legend"}}) {
        try {
            ranks.service->GetDescriptor(rank);
            // Reached only when nothing was thrown, which would otherwise let the test pass
            // unnoticed.
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), text);
        }
    }
}

TEST(RankDatabaseReader, ReadsTheListInOrderAndRefusesAnUnknownRank) {
    // The second entry has just an id, so name and icon may be left out, while the order of the
    // file is kept.
    const auto database = Meta::Ranks::Configs::RankDatabaseReader::FromAsset(engine::DataAsset::Parse(
        "ranks.json", R"({"Ranks": [{"Id": "Ace", "Name": "ACE", "Icon": "ranks/ace"}, {"Id": "Unknown"}]})"));
    ASSERT_EQ(database.Ranks.size(), 2u);
    EXPECT_EQ(database.Ranks[0].Id, RankId::Ace);
    EXPECT_EQ(database.Ranks[0].Icon, "ranks/ace");
    EXPECT_EQ(database.Ranks[1].Id, RankId::Unknown);
    // The first text names a rank that does not exist, the second has a field the reader does not
    // know. Both are errors, so a misspelt key cannot slip by as a missing value.
    for (const char* bad : {R"({"Ranks": [{"Id": "General"}]})", R"({"Ranks": [{"Id": "Ace", "Title": "ACE"}]})"})
        EXPECT_THROW(Meta::Ranks::Configs::RankDatabaseReader::FromAsset(engine::DataAsset::Parse("ranks.json", bad)),
                     engine::DataAssetError)
            << bad;
}

// Ties two shipped data sets together: a rank newly used by a trophy level needs an entry with a
// title and an icon the sprite library describes.
TEST(RanksContent, EveryRankOfTheTrophyLevelsHasATitleAndADescribedIcon) {
    const auto& database = Meta::Ranks::Configs::RankDatabaseReader::Shipped();
    const auto sprites = engine::SpriteLibrary::DescribedNames();
    for (const auto& level : Meta::Trophies::Configs::TrophiesConfigReader::Shipped().Levels) {
        // Takes the first entry with the rank, the one that counts for the service as well.
        const auto rank = std::find_if(database.Ranks.begin(), database.Ranks.end(),
                                       [&](const RankDescriptor& entry) { return entry.Id == level.Rank; });
        // Has to stop the test at once, since the lines below read through the iterator.
        ASSERT_NE(rank, database.Ranks.end()) << level.Id;
        EXPECT_FALSE(rank->Name.empty()) << level.Id;
        EXPECT_NE(std::find(sprites.begin(), sprites.end(), rank->Icon), sprites.end()) << rank->Icon;
    }
}

}  // namespace
