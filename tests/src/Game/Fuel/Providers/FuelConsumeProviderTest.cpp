/*
 * Checks the fuel cost of drilling and flight, and the reading of its tuning from JSON. The
 * provider is asked for costs at hand-picked levels and distances, and it shares its FuelConfig by
 * pointer with the test. The reader test ties the loaded content to the struct's own defaults, so
 * a change to one has to be matched in the other.
 */
#include "Game/Fuel/Configs/FuelConfigReader.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Infrastructure/Configs/ConfigError.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Game::Fuel::Configs::FuelConfig;
using Game::Fuel::Providers::FuelConsumeProvider;

TEST(FuelConsumeProvider, DrillingCostGrowsWithTheHardnessAboveTheDrill) {
    const FuelConsumeProvider fuel(std::make_shared<const FuelConfig>());
    struct Case {
        int32_t ship, block;
        bool core;
        float cost;
    };
    // The exponent is the block level minus the ship level, on base 3 for blocks and 5 for cores:
    // ship 0 against core 7 gives 5^7 = 78125.
    const std::vector<Case> cases{
        {2, 4, false, 9.f},                                              // 3^2
        {2, 5, true, 125.f},                                             // 5^3
        {0, 1, false, 3.f},  {0, 7, true, 78125.f}, {3, 3, false, 1.f},  // hard enough: the base cost
        {3, 3, true, 1.f},   {6, 2, false, 1.f},    {6, 2, true, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ship << " vs " << c.block << (c.core ? " core" : " block"));
        // Each row is asked twice, through the flag and through the separately named method, and
        // both must agree.
        EXPECT_FLOAT_EQ(fuel.GetFuelConsumptionDrilling(c.ship, c.block, c.core), c.cost);
        EXPECT_FLOAT_EQ(c.core ? fuel.GetFuelConsumptionForCoreDrilling(c.ship, c.block)
                               : fuel.GetFuelConsumptionForBlockDrilling(c.ship, c.block),
                        c.cost);
    }
    // Far-apart levels saturate rather than overflow the level difference.
    EXPECT_EQ(fuel.GetFuelConsumptionDrilling(std::numeric_limits<int32_t>::min(), 1, false),
              std::numeric_limits<float>::infinity());
}

TEST(FuelConsumeProvider, DrillingCostScalesWithTheConfiguration) {
    auto config = std::make_shared<FuelConfig>();
    config->baseDrillConsumption = 2.f;
    config->drillPowBase = 2.f;
    const FuelConsumeProvider fuel(config);
    // 2 * 2^(4 - 1) = 16. In the reverse case the exponent does not go negative, so the cost stays
    // at the base of 2.
    EXPECT_FLOAT_EQ(fuel.GetFuelConsumptionForBlockDrilling(1, 4), 16.f);
    EXPECT_FLOAT_EQ(fuel.GetFuelConsumptionForBlockDrilling(4, 1), 2.f);
}

TEST(FuelConsumeProvider, FlightCostIgnoresTinySteps) {
    auto config = std::make_shared<FuelConfig>();
    const FuelConsumeProvider fuel(config);
    EXPECT_EQ(fuel.CalculateConsumeFromMovement(0.f), 0.f);
    EXPECT_EQ(fuel.CalculateConsumeFromMovement(0.0001f), 0.f);
    // The threshold only decides whether a step is charged; a step above it is charged in full,
    // not just for the excess.
    EXPECT_FLOAT_EQ(fuel.CalculateConsumeFromMovement(0.00011f), 0.00011f);
    EXPECT_FLOAT_EQ(fuel.CalculateConsumeFromMovement(2.5f), 2.5f);
    // The provider reads the shared config at each call, so this late change already counts: 2.5 *
    // 3 = 7.5.
    config->fuelPerMeter = 3.f;
    EXPECT_FLOAT_EQ(fuel.CalculateConsumeFromMovement(2.5f), 7.5f);
}

TEST(FuelConfigReader, ContentIsTheDefaultTuningAndBadValuesAreRefused) {
    const auto loaded = Game::Fuel::Configs::FuelConfigReader::Load();
    const FuelConfig defaults;
    EXPECT_EQ(loaded.fuelPerMeter, defaults.fuelPerMeter);
    EXPECT_EQ(loaded.ignoreMovementValue, defaults.ignoreMovementValue);
    EXPECT_EQ(loaded.drillPowBase, 3.f);
    EXPECT_EQ(loaded.drillPowCore, 5.f);
    EXPECT_EQ(loaded.baseDrillConsumption, 1.f);
    // In turn a negative number, a string where a number belongs, and a key the config does not
    // know.
    for (const char* json : {R"({"fuelPerMeter": -1})", R"({"drillPowCore": "5"})", R"({"fuelPerMetre": 1})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(
            Game::Fuel::Configs::FuelConfigReader::Read(Infrastructure::Configs::ConfigNode::Parse("fuel.json", json)),
            Infrastructure::Configs::ConfigError);
    }
}

}  // namespace
