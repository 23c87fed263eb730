/*
 * Looks up one mining level together with the price of the level after it, keeping the index
 * inside the table.
 */
#include "Meta/IdleResourceMining/Configs/IdlePlanetMiningData.h"

#include <algorithm>

namespace Meta::IdleResourceMining::Configs {

IdleMiningLevelData IdlePlanetMiningData::GetLevelInfo(int32_t index, double& nextLevelCost) const {
    nextLevelCost = 0;
    if (miningLevels.empty()) return {};
    const auto last = static_cast<int32_t>(miningLevels.size()) - 1;
    // A negative index reads as level 0. With three levels, index 7 becomes 2, the last one, so
    // `nextLevelCost` stays 0.
    const auto at = std::clamp(index, 0, last);
    if (at < last) nextLevelCost = miningLevels[static_cast<size_t>(at + 1)].coinsCostValue;
    return miningLevels[static_cast<size_t>(at)];
}

}  // namespace Meta::IdleResourceMining::Configs
