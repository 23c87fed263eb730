#pragma once

#include "Meta/PlanetDestruction/Configs/PlanetDestroyData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Meta::PlanetDestruction::Configs {

/// Tuning of planet destruction: the reward's worth in idle-mining time, its multiplier,
/// the map fade and one record per destroyable planet.
class PlanetDestroyConfig {
public:
    float timeToCountRewardedResources = 3600.f;
    /// Kept for the data; the multiplier is granted by its button alone.
    std::string multiplyRewardAdPlacementName = "destroy_planet_multiplier";
    int32_t rewardedMultiplier = 2;
    float destroyPlanetViewDuration = 1.f;
    /// Kept for the data; each record names its own core resource.
    std::string coreResourceConfig = "core_crystal";
    std::vector<PlanetDestroyData> planetDestroyDatas;
    std::string destroyRewardHeaderText = "REWARD";
    std::string destroiedRewardHeaderText = "RECEIVED";

    /// Null, after an error log, for a planet without a record.
    const PlanetDestroyData* GetPlanetDestroyData(const std::string& planetId) const;
};

}  // namespace Meta::PlanetDestruction::Configs
