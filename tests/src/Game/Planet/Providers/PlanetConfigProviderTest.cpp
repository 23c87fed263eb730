/*
 * Checks how the planet id stored in the user profile is turned into a planet config at the start
 * of a run. The provider looks the id up in the authored database when it is initialized and keeps
 * the result until it is told to look again. An unknown or unset id yields a null config and a
 * logged message.
 */
#include "Game/Planet/Configs/PlanetsDataBaseReader.h"
#include "Game/Planet/Providers/PlanetConfigProvider.h"
#include "tests/support/LogCapture.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Game::Planet::Configs::PlanetsDataBase;
using Game::Planet::Providers::PlanetConfigProvider;

// Reads the authored database, so the expected ids and positions in the tests depend on its
// content and order.
std::shared_ptr<PlanetsDataBase> AuthoredPlanets() {
    return std::make_shared<PlanetsDataBase>(Game::Planet::Configs::PlanetsDataBaseReader::Load());
}

TEST(PlanetConfigProvider, TheRunsPlanetIsTheProfilesPlanetToLoad) {
    struct Case {
        std::optional<std::string> chosen;
        const char* found;  // null when there is none
        // The index counts from 0 and the number from 1, so p_10 has index 9 and number 10.
        // Neither is read when found is null, because the loop moves on first.
        int32_t index;
        int32_t number;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"p_1", "p_1", 0, 1, {}},
        {"p_4", "p_4", 3, 4, {}},
        {"p_10", "p_10", 9, 10, {}},
        {"p_404", nullptr, 0, 1, {"BaseLogs: Can't find planet config with id: p_404"}},
        {std::nullopt, nullptr, 0, 1, {"BaseLogs: Can't find planet config with id: "}},
    };
    auto planets = AuthoredPlanets();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.value_or("(none)"));
        ProfileTests::ProfileWorld world;
        // An unset choice leaves the fresh profile untouched, which is the case whose message ends
        // without an id.
        if (c.chosen) world.profile->SetPlanetIdToLoad(*c.chosen);
        PlanetConfigProvider provider(world.profile, planets);
        // The capture is created after the profile and the provider, right before the call whose
        // messages are compared.
        Tests::LogCapture log;
        provider.Initialize();
        EXPECT_EQ(log.Lines(), c.log);
        if (!c.found) {
            EXPECT_EQ(provider.CurrentConfig(), nullptr);
            continue;
        }
        ASSERT_NE(provider.CurrentConfig(), nullptr);
        EXPECT_EQ(provider.CurrentConfig()->id, c.found);
        // Compares pointers, so the provider must hand out the database's own entry and not an
        // equal copy.
        EXPECT_EQ(provider.CurrentConfig(), planets->GetPlanetInIndex(c.index));
        EXPECT_EQ(planets->GetNumber(*c.chosen), c.number);
    }
}

TEST(PlanetConfigProvider, ThePlanetStaysFixedForTheRun) {
    ProfileTests::ProfileWorld world;
    world.profile->SetPlanetIdToLoad("p_2");
    PlanetConfigProvider provider(world.profile, AuthoredPlanets());
    provider.Initialize();
    // Changing the profile after Initialize must not reach the provider, or the planet could
    // change in the middle of a run.
    world.profile->SetPlanetIdToLoad("p_3");
    ASSERT_NE(provider.CurrentConfig(), nullptr);
    EXPECT_EQ(provider.CurrentConfig()->id, "p_2");
    provider.InitializeData();
    EXPECT_EQ(provider.CurrentConfig()->id, "p_3") << "only a new look-up moves it";
}

}  // namespace
