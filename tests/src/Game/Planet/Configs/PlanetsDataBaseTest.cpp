/*
 * Checks lookups in a planet database built in memory, including what they return and log when
 * nothing matches. Planets can be found by id or by position, and the two differ when an id occurs
 * twice. Failed id lookups still give a usable index, so only a null from GetPlanet tells a caller
 * that the planet does not exist.
 */
#include "Game/Planet/Configs/PlanetsDataBase.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Game::Planet::Configs::PlanetConfig;
using Game::Planet::Configs::PlanetsDataBase;

// The config is filled while it is still mutable, then handed out as a pointer to const.
std::shared_ptr<const PlanetConfig> Planet(std::string id, std::string name = {}) {
    auto p = std::make_shared<PlanetConfig>();
    p->id = std::move(id);
    p->planetName = std::move(name);
    return p;
}

// "a", "b", and a second "a" whose name tells it apart from the first.
PlanetsDataBase Database() { return PlanetsDataBase({Planet("a", "first"), Planet("b"), Planet("a", "second")}); }

struct IdCase {
    const char* id;
    int32_t index;
    int32_t number;
    const char* name;  // of GetPlanet's answer; null when none
    std::vector<std::string> log;
};

// The first match wins, so the second "a" cannot be reached by id. Ids are case-sensitive: "A"
// finds no planet, yet its index is 0 and its number 1, the same as for the first planet.
TEST(PlanetsDataBase, LooksUpById) {
    const std::vector<IdCase> cases{
        {"a", 0, 1, "first", {}},
        {"b", 1, 2, "", {}},
        {"A",
         0,
         1,
         nullptr,
         {"BaseLogs: Can't find planet config with id: A", "engine: Can't find planet config with id: A",
          "engine: Can't find planet config with id: A"}},
        {"",
         0,
         1,
         nullptr,
         {"BaseLogs: Can't find planet config with id: ", "engine: Can't find planet config with id: ",
          "engine: Can't find planet config with id: "}},
    };
    auto db = Database();
    for (const auto& c : cases) {
        // Made anew for each case, before the lookups, so the expected lines cover just these
        // three calls.
        Tests::LogCapture log;
        auto planet = db.GetPlanet(c.id);
        EXPECT_EQ(db.GetIndex(c.id), c.index) << c.id;
        EXPECT_EQ(db.GetNumber(c.id), c.number) << c.id;
        // An empty name still means a planet was found, as for "b"; only a null pointer stands for
        // no answer.
        if (c.name) {
            ASSERT_NE(planet, nullptr) << c.id;
            EXPECT_EQ(planet->planetName, c.name) << c.id;
        } else {
            EXPECT_EQ(planet, nullptr) << c.id;
        }
        EXPECT_EQ(log.Lines(), c.log) << c.id;
    }
}

TEST(PlanetsDataBase, LooksUpByIndex) {
    auto db = Database();
    // With three planets the valid indexes are 0 to 2, so -1 and 3 lie just outside either end.
    for (int32_t index : {-1, 3, 1000}) {
        Tests::LogCapture log;
        EXPECT_EQ(db.GetPlanetInIndex(index), nullptr) << index;
        EXPECT_EQ(log.Lines(),
                  std::vector<std::string>{"engine: Can't find planet config at index: " + std::to_string(index)});
    }
    Tests::LogCapture log;
    EXPECT_EQ(db.GetPlanetInIndex(0), db.Planets()[0]);
    EXPECT_EQ(db.GetPlanetInIndex(2)->planetName, "second");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PlanetsDataBase, CachesIdsOnceFilled) {
    auto db = Database();
    const auto& first = db.GetPlanetIds();
    EXPECT_EQ(first, (std::vector<std::string>{"a", "b", "a"}));
    // The same address shows that the second call returns the list already built. Repeated ids
    // stay in it, so it lines up with the planet order.
    EXPECT_EQ(&db.GetPlanetIds(), &first);

    PlanetsDataBase empty;
    EXPECT_TRUE(empty.GetPlanetIds().empty());
    EXPECT_TRUE(empty.GetPlanetIds().empty());
    Tests::LogCapture log;
    EXPECT_EQ(empty.GetNumber("p_1"), 1);
    EXPECT_EQ(empty.GetPlanetInIndex(0), nullptr);
    // One line comes from each failed lookup, even on a database without planets.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(PlanetConfig, LabelsAndDefaults) {
    PlanetConfig mars;
    mars.id = "p1";
    mars.planetName = "Mars";
    // The label is compared exactly, including the two spaces after the full stop and the space
    // before the colon.
    EXPECT_EQ(mars.DropdownLabel(), "ID: p1.  Name :Mars");
    EXPECT_EQ(mars.Id(), "p1");
    EXPECT_EQ(PlanetConfig{}.DropdownLabel(), "ID: .  Name :");

    PlanetConfig fresh;
    EXPECT_EQ(fresh.asteroidResourceCoefficient, 1.f);
    EXPECT_EQ(fresh.softCostToOpen, 0.0);
    EXPECT_TRUE(fresh.walletRewards.empty());
    EXPECT_TRUE(fresh.rewardModules.empty());
    EXPECT_EQ(fresh.rollModuleData.count, 0);
}

}  // namespace
