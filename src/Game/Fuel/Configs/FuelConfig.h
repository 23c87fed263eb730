#pragma once

namespace Game::Fuel::Configs {

/// Fuel costs of flying and drilling.
struct FuelConfig {
    float fuelPerMeter = 1.f;
    // A frame's distance at or below this costs nothing.
    float ignoreMovementValue = 0.0001f;
    float drillPowBase = 3.f;
    float drillPowCore = 5.f;
    // Cost of a hit when the drill is at least as hard as the block.
    float baseDrillConsumption = 1.f;
};

}  // namespace Game::Fuel::Configs
