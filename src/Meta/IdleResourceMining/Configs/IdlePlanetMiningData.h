#pragma once

#include "Meta/IdleResourceMining/Configs/IdleMiningItemsPercentageData.h"
#include "Meta/IdleResourceMining/Configs/IdleMiningLevelData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Meta::IdleResourceMining::Configs {

/// Idle mining of one planet: trip length, level table and the items a trip yields.
class IdlePlanetMiningData {
public:
    IdlePlanetMiningData() = default;
    IdlePlanetMiningData(std::string planetId_, float miningDuration_)
        : planetId(std::move(planetId_)), miningDuration(miningDuration_) {}

    std::string planetId;
    float miningDuration = 1.f;
    std::vector<IdleMiningLevelData> miningLevels;
    std::vector<IdleMiningItemsPercentageData> itemsPercentages;

    int32_t MiningLevelsCount() const { return static_cast<int32_t>(miningLevels.size()); }
    void SetMiningDuration(float duration) { miningDuration = duration; }
    /// The level at `index`; the next level's coin cost, 0 at the last level. An index
    /// outside the table (a save from a longer table) reads as the last level.
    IdleMiningLevelData GetLevelInfo(int32_t index, double& nextLevelCost) const;
};

}  // namespace Meta::IdleResourceMining::Configs
