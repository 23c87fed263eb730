/*
 * Tests how trophy levels are read from JSON, first with small texts written in place and then
 * with the game's own content. The in-place texts show which flags a content block sets and which
 * input is refused with an exception. The content test loads the real levels and looks up their
 * icons, modules and chests in the other databases, so a reference to something that does not
 * exist fails here. It also checks that levels, experience and ranks progress in order.
 */
#include "Meta/Trophies/Configs/TrophiesConfigReader.h"

#include "Meta/Chests/Configs/ChestDatabaseReader.h"
#include "Meta/Modules/Configs/ModulesDatabaseReader.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Meta::Ranks::RankId;
using Meta::Trophies::Configs::TrophiesConfig;
using Meta::Trophies::Configs::TrophiesConfigReader;

// Parsing and reading both happen inside this call, so a refusal from either step reaches
// EXPECT_THROW.
TrophiesConfig Read(const std::string& text) {
    return TrophiesConfigReader::FromAsset(engine::DataAsset::Parse("trophies.json", text));
}

TEST(TrophiesConfigReader, PresentContentValuesSetTheirFlags) {
    const auto config = Read(R"({"TrophiesInWindowLimit": 4, "Levels": [
        {"Id": "a", "Level": 1, "Experience": 100, "Icon": "trophies/trophy_1", "Rank": "Cadet",
         "Content": {"HardCurrency": 20, "ChestId": "chest_1", "OfferId": "StartBundle"}},
        {"Id": "b", "Level": 2, "Experience": 300, "Rank": "Ace"}]})");
    EXPECT_EQ(config.TrophiesInWindowLimit, 4);
    ASSERT_EQ(config.Levels.size(), 2u);
    // The presence of a key sets the matching Include flag: three keys here, so three flags are
    // set and the soft currency and module flags stay false. The second level has neither a
    // content block nor an icon and is still accepted.
    const auto& content = config.Levels[0].Content;
    EXPECT_TRUE(content.IncludeHardCurrency && content.IncludeChest && content.IncludeOffer);
    EXPECT_FALSE(content.IncludeSoftCurrency || content.IncludeModule);
    EXPECT_EQ(content.ToString(), "HardCurrency: 20 + ChestId: chest_1 + OfferId: StartBundle + ");
    EXPECT_EQ(config.Levels[1].Rank, RankId::Ace);
    EXPECT_EQ(config.Levels[1].Content.ToString(), "");
}

TEST(TrophiesConfigReader, RefusesWhatWouldBreakTheTrack) {
    // In order: no levels, an experience of 0, an id used twice, an unknown rank name, an unknown
    // content key and a negative amount.
    const std::vector<std::string> bad = {
        R"({"Levels": []})",
        R"({"Levels": [{"Id": "a", "Level": 1, "Experience": 0, "Rank": "Cadet"}]})",
        R"({"Levels": [{"Id": "a", "Level": 1, "Experience": 10, "Rank": "Cadet"},
                       {"Id": "a", "Level": 2, "Experience": 10, "Rank": "Cadet"}]})",
        R"({"Levels": [{"Id": "a", "Level": 1, "Experience": 10, "Rank": "General"}]})",
        R"({"Levels": [{"Id": "a", "Level": 1, "Experience": 10, "Rank": "Cadet", "Content": {"Hard": 5}}]})",
        R"({"Levels": [{"Id": "a", "Level": 1, "Experience": 10, "Rank": "Cadet", "Content": {"HardCurrency": -5}}]})",
    };
    for (const auto& text : bad) EXPECT_THROW(Read(text), engine::DataAssetError) << text;
}

TEST(TrophiesContent, TenLevelsFromCadetToAceWithIconsAndRewardsThatExist) {
    const auto config = TrophiesConfigReader::Load();
    // An assertion that ends the test, because front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(config.Levels.size(), 10u);
    EXPECT_EQ(config.Levels.front().Rank, RankId::Cadet);
    EXPECT_EQ(config.Levels.back().Rank, RankId::Ace);
    const auto modules = Meta::Modules::Configs::ModulesDatabaseReader::LoadModules();
    const auto chests = Meta::Chests::Configs::ChestDatabaseReader::Load();
    const auto sprites = engine::SpriteLibrary::DescribedNames();
    for (size_t i = 0; i < config.Levels.size(); ++i) {
        const auto& level = config.Levels[i];
        // Level numbers start at 1 while the index starts at 0, so entry 0 must carry level 1 and
        // the tenth entry level 10.
        EXPECT_EQ(level.Level, static_cast<int>(i) + 1) << level.Id;
        if (i > 0) {
            // Neighbouring levels may share a rank, but experience has to grow strictly from one
            // level to the next.
            EXPECT_GE(level.Rank, config.Levels[i - 1].Rank) << level.Id << ": ranks never fall";
            EXPECT_GT(level.Experience, config.Levels[i - 1].Experience) << level.Id;
        }
        EXPECT_NE(std::find(sprites.begin(), sprites.end(), level.Icon), sprites.end()) << level.Icon;
        // Modules and chests are looked up only when their flag is set, since the id means nothing
        // otherwise. Offers are not looked up here.
        if (level.Content.IncludeModule) EXPECT_NE(modules.GetItem(level.Content.ModuleId), nullptr) << level.Id;
        if (level.Content.IncludeChest) {
            const bool known = std::any_of(chests.Chests.begin(), chests.Chests.end(),
                                           [&](const auto& chest) { return chest->Id == level.Content.ChestId; });
            EXPECT_TRUE(known) << level.Content.ChestId;
        }
        EXPECT_FALSE(level.Content.ToString().empty()) << level.Id << " rewards something";
    }
    std::vector<RankId> ranks;
    // Runs of the same rank collapse into one entry: Cadet, Cadet, Experienced becomes Cadet,
    // Experienced. Comparing with the last entry only means that a rank returning later would be
    // listed again and fail the comparison.
    for (const auto& level : config.Levels)
        if (ranks.empty() || ranks.back() != level.Rank) ranks.push_back(level.Rank);
    EXPECT_EQ(ranks, (std::vector<RankId>{RankId::Cadet, RankId::Experienced, RankId::Veteran, RankId::Master,
                                          RankId::Legend, RankId::Ace}));
}

}  // namespace
