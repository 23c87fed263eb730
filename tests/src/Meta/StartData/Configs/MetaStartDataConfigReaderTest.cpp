/*
 * Checks the JSON reader for what a new player starts with, in three passes. The shipped asset
 * goes through Load and is compared with the planets database, in-memory text goes through Read to
 * pin defaults and order, and malformed files written to temporary directories go through Load to
 * pin the errors. A rejected file must surface as ConfigError carrying the file path, a JSON
 * pointer to the bad value and a telling message.
 */
#include "Game/Planet/Configs/PlanetsDataBaseReader.h"
#include "Infrastructure/Configs/ConfigError.h"
#include "Meta/StartData/Configs/MetaStartDataConfigReader.h"
#include "Meta/StartData/Installers/MetaStartDataInstaller.h"
#include "platform/engine/Resources.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Infrastructure::Configs::ConfigError;
using Infrastructure::Configs::ConfigNode;
using Meta::Currency::Data::GameResourceType;
using Meta::StartData::Configs::MetaStartDataConfigReader;
using ::testing::HasSubstr;

// Runs on the real asset, so an edit to the start planets, talents, modules or currencies there
// has to be matched here.
TEST(MetaStartDataConfig, TheAuthoredStartDataOpensTheFirstPlanetAndGivesFiftyHard) {
    const auto config = MetaStartDataConfigReader::Load(
        engine::Resources::FilePath(Meta::StartData::Installers::MetaStartDataInstaller::AssetPath));
    EXPECT_EQ(config.StartPlanetIds(), (std::vector<std::string>{"p_1"}));
    EXPECT_TRUE(config.StartTalentIds().empty()) << "the tutorials lead the player to the talents";
    EXPECT_TRUE(config.StartModulesIds().empty());
    ASSERT_EQ(config.StartCurrencies().size(), 1u);
    EXPECT_EQ(config.StartCurrencies()[0].resourceType, GameResourceType::Hard);
    EXPECT_EQ(config.StartCurrencies()[0].value, 50);

    const auto planets = Game::Planet::Configs::PlanetsDataBaseReader::Load();
    // Fatal on null because the next line dereferences the result.
    ASSERT_NE(planets.GetPlanetInIndex(0), nullptr);
    EXPECT_EQ(planets.GetPlanetInIndex(0)->id, "p_1") << "the first planet becomes the planet to load";
    for (const auto& id : config.StartPlanetIds()) EXPECT_NE(planets.GetPlanet(id), nullptr) << id;
}

// An empty object is valid and yields empty lists. In the full text "p_2" stands before "p_1" and
// must stay there, so the reader may neither sort nor regroup the entries.
TEST(MetaStartDataConfig, EveryMemberIsOptionalAndReadInOrder) {
    const auto empty = MetaStartDataConfigReader::Read(ConfigNode::Parse("start.json", "{}"));
    EXPECT_TRUE(empty.StartPlanetIds().empty());
    EXPECT_TRUE(empty.StartCurrencies().empty());
    const auto full = MetaStartDataConfigReader::Read(ConfigNode::Parse(
        "start.json", R"({"startPlanetIds": ["p_2", "p_1"], "startTalentIds": ["t"], "startModulesIds": ["module_a"],
                          "startCurrencies": [{"resourceType": "Coins", "value": 10.5},
                                              {"resourceType": "BattlePassPoints", "value": -3}]})"));
    EXPECT_EQ(full.StartPlanetIds(), (std::vector<std::string>{"p_2", "p_1"}));
    EXPECT_EQ(full.StartTalentIds(), (std::vector<std::string>{"t"}));
    EXPECT_EQ(full.StartModulesIds(), (std::vector<std::string>{"module_a"}));
    ASSERT_EQ(full.StartCurrencies().size(), 2u);
    EXPECT_EQ(full.StartCurrencies()[0].value, 10.5);
    EXPECT_EQ(full.StartCurrencies()[1].resourceType, GameResourceType::BattlePassPoints);
    EXPECT_EQ(full.StartCurrencies()[1].value, -3) << "kept: the wallet refuses it when seeding";
}

TEST(MetaStartDataConfig, ABadFileNamesItselfAndTheBadValue) {
    struct Case {
        const char* text;
        const char* pointer;
        const char* what;
    };
    // Pointers name the innermost place that exists, with array indexes from zero: the number 7 is
    // the second planet, hence /startPlanetIds/1. An unknown member is reported at its own path,
    // but a missing one has no path, so the absent "value" is reported at its parent,
    // /startCurrencies/0.
    const std::vector<Case> cases = {
        {R"({"startPlanetId": ["p_1"]})", "/startPlanetId", "unknown"},
        {R"({"startPlanetIds": "p_1"})", "/startPlanetIds", "array"},
        {R"({"startPlanetIds": ["p_1", 7]})", "/startPlanetIds/1", "string"},
        {R"({"startTalentIds": [""]})", "/startTalentIds/0", "must not be empty"},
        {R"({"startCurrencies": [{"resourceType": "Gold", "value": 1}]})", "/startCurrencies/0/resourceType",
         "unknown value \"Gold\""},
        {R"({"startCurrencies": [{"resourceType": "Hard"}]})", "/startCurrencies/0", "value"},
        {R"({"startCurrencies": [{"resourceType": "Hard", "value": 1, "amount": 2}]})", "/startCurrencies/0/amount",
         "unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Tests::TempDir dir;
        const auto path = dir.Write("MetaStartDataConfig.json", c.text);
        // Reaching ADD_FAILURE means that Load accepted the text; it records the failure without
        // ending the loop, so the remaining cases still run.
        try {
            MetaStartDataConfigReader::Load(path);
            ADD_FAILURE() << "accepted";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.Path(), path);
            EXPECT_EQ(e.Pointer(), c.pointer);
            EXPECT_THAT(e.what(), HasSubstr(c.what));
        }
    }
    // Failures before any member can be read, an absent file and truncated JSON, must arrive as
    // the same exception type.
    Tests::TempDir dir;
    EXPECT_THROW(MetaStartDataConfigReader::Load((dir.Path() / "missing.json").string()), ConfigError);
    EXPECT_THROW(MetaStartDataConfigReader::Load(dir.Write("broken.json", "{\"startPlanetIds\": [")), ConfigError);
}

}  // namespace
