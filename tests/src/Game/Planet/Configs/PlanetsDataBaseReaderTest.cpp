/*
 * Loads small planet databases from a temporary folder and checks both the values read and the
 * errors raised. The database file lists planet files that sit beside it, and Load reads them in
 * that order. A bad value must raise a ConfigError that carries the path of the file at fault and
 * a pointer to the value inside it.
 */
#include "Game/Planet/Configs/PlanetsDataBaseReader.h"
#include "Infrastructure/Configs/ConfigError.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Game::Planet::Configs::PlanetsDataBaseReader;
using Infrastructure::Configs::ConfigError;

const char* kGoodPlanet = R"({"id": "p_x", "planetName": "X", "walletRewards": [{"resourceType": "Hard", "value": 3}],
    "rollModuleData": {"rollType": "RollLegendaryS", "count": 2}})";

TEST(PlanetsDataBaseReader, ReadsPlanetsInListedOrder) {
    Tests::TempDir dir;
    dir.Write("x.json", kGoodPlanet);
    // Holds nothing but an id, so the checks on p_y below show the defaults for fields left out.
    dir.Write("y.json", R"({"id": "p_y"})");
    // y.json is listed first although it was written second, so p_x at index 1 proves that the
    // list sets the order.
    auto db = PlanetsDataBaseReader::Load(dir.Write("db.json", R"({"planets": ["y.json", "x.json"]})"));
    ASSERT_EQ(db.Planets().size(), 2u);
    EXPECT_EQ(db.GetIndex("p_x"), 1);
    const auto& x = *db.GetPlanet("p_x");
    EXPECT_EQ(x.walletRewards.at(0).resourceType, Meta::Currency::Data::GameResourceType::Hard);
    EXPECT_EQ(x.walletRewards.at(0).value, 3.0);
    EXPECT_EQ(x.rollModuleData.rollType, Meta::Modules::Data::RollModuleType::RollLegendaryS);
    EXPECT_EQ(x.rollModuleData.count, 2);
    const auto& y = *db.GetPlanet("p_y");
    EXPECT_EQ(y.asteroidResourceCoefficient, 1.f);
    EXPECT_EQ(y.rollModuleData.count, 0);
}

struct BadFile {
    const char* name;
    const char* planet;    // content of p.json
    const char* database;  // content of db.json
    // A listed file that is absent is reported under its own name, while an entry leading out of
    // the folder is blamed on db.json, where it is written.
    const char* file;      // file the error must name
    // Steps from the root to the value, with list positions from 0. It is empty when the file as a
    // whole is missing.
    const char* pointer;
};

TEST(PlanetsDataBaseReader, BadContentNamesFileAndValue) {
    const std::vector<BadFile> cases{
        {"unknown currency", R"({"id": "p", "walletRewards": [{"resourceType": "Gold", "value": 1}]})",
         R"({"planets": ["p.json"]})", "p.json", "/walletRewards/0/resourceType"},
        {"negative cost", R"({"id": "p", "softCostToOpen": -5})", R"({"planets": ["p.json"]})", "p.json",
         "/softCostToOpen"},
        {"misspelt field", R"({"id": "p", "softCostToOpn": 5})", R"({"planets": ["p.json"]})", "p.json",
         "/softCostToOpn"},
        {"empty id", R"({"id": ""})", R"({"planets": ["p.json"]})", "p.json", "/id"},
        {"bad roll count", R"({"id": "p", "rollModuleData": {"rollType": "RollRare", "count": 1.5}})",
         R"({"planets": ["p.json"]})", "p.json", "/rollModuleData/count"},
        {"missing planet file", "{}", R"({"planets": ["absent.json"]})", "absent.json", ""},
        {"path outside the folder", "{}", R"({"planets": ["../p.json"]})", "db.json", "/planets/0"},
        {"not a list", "{}", R"({"planets": "p.json"})", "db.json", "/planets"},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps files of one case out of the next.
        Tests::TempDir dir;
        dir.Write("p.json", c.planet);
        auto db = dir.Write("db.json", c.database);
        try {
            PlanetsDataBaseReader::Load(db);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.Path(), (dir.Path() / c.file).string()) << c.name;
            EXPECT_EQ(e.Pointer(), c.pointer) << c.name << ": " << e.what();
        }
    }
}

}  // namespace
