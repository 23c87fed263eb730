/*
 * Checks the rule that the ship's starting height must lie strictly below the planet's border,
 * using a hand-made layout and a table of heights. FindProblem answers with a text that is empty
 * when all is well, and Validate throws for the same refused inputs. The last two lines pin the
 * heights that the comparison rests on.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Game/Planet/Data/PlanetSpawnCheck.h"

namespace {

using Game::Planet::Data::PlanetSpawnCheck;
using Game::Planet::Data::SpawnHeights;

TEST(PlanetSpawnCheck, TheShipMustStartPlayingInsideTheBorder) {
    Game::Planet::Data::LevelLayout layout;
    layout.planetId = "p_7";
    layout.maxY = 5.44f;
    struct Case {
        const char* name;
        SpawnHeights heights;
        bool ok;
    };
    // NaN compares false with every number, so this case shows that a height which cannot be
    // compared is refused and not let through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With heights 10, 4 and 9 a departing ship starts at 10 - 4 = 6 above maxY, under the border
    // at 6.9. Without departure it stays at 10 and is refused. Lowering the last height to 8.1
    // moves the border down to 6, and equality is refused too.
    const Case cases[] = {
        {"shipped content: departs 4 down to 6 above, border 6.9 above", {10.f, true, 4.f, 9.f}, true},
        {"no departure: plays from 10 above", {10.f, false, 4.f, 9.f}, false},
        {"low mothership: border 2.9 above", {10.f, true, 4.f, 5.f}, false},
        {"exactly on the border", {10.f, true, 4.f, 8.1f}, false},
        {"broken offset", {nan, true, 4.f, 9.f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string problem = PlanetSpawnCheck::FindProblem(layout, c.heights);
        EXPECT_EQ(problem.empty(), c.ok) << problem;
        if (!c.ok) {
            EXPECT_NE(problem.find("Planet \"p_7\""), std::string::npos) << problem;
            EXPECT_THROW(PlanetSpawnCheck::Validate(layout, c.heights), std::runtime_error);
        }
    }
    EXPECT_FLOAT_EQ(PlanetSpawnCheck::BorderRadius(layout, {10.f, true, 4.f, 9.f}), 5.44f + 6.9f);
    EXPECT_FLOAT_EQ(PlanetSpawnCheck::ShipStartHeight(layout, {10.f, true, 4.f, 9.f}), 5.44f + 6.f);
}

}  // namespace
