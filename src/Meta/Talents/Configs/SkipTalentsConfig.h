#pragma once

#include <cstdint>

namespace Meta::Talents::Configs {

/// How missing talent resources are priced in hard currency and which offer a price
/// earns. Mining speeds are amounts of resource per second.
struct SkipTalentsConfig {
    float secondsPerOneHardPlaytime = 12;
    float secondsPerOneHardTimer = 20;
    double minHardForShowRvButton = 10;
    double minHardForShowHardButton = 24;
    /// Block durability level 2 or more above the player's damage level.
    int32_t miningSpeedCase1 = 20;
    /// Exactly 1 above.
    int32_t miningSpeedCase2 = 45;
    /// Equal levels, damage below the block's health.
    int32_t miningSpeedCase3 = 55;
    /// Block 1 or more below, damage below the health.
    int32_t miningSpeedCase4 = 80;
    /// Block not above the player, damage at least the health.
    int32_t miningSpeedCase5 = 400;
};

}  // namespace Meta::Talents::Configs
