#pragma once

#include "Meta/Shuttles/Configs/ShuttleInfoToStars.h"
#include "Meta/Shuttles/Configs/ShuttlePlanetMovementData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Prefab;
}

namespace Meta::Shuttles::Configs {

/// Shuttle tuning: id prefixes, the price of the hard-currency slot, the stars table,
/// the sort order of the shuttle list and the flight path to each planet.
class ShuttlesConfig {
public:
    static constexpr const char* DefaultPath = "configs/shuttles/shuttles_config";

    std::string slotIdPrefix = "shuttleSlot_";
    std::string shuttleIdPrefix = "shuttle_";
    double hardCostForSlot = 0;
    std::shared_ptr<engine::Prefab> shuttleViewPrefab;
    bool shouldSortShuttlesToMin = false;
    std::vector<ShuttleInfoToStars> infoToStars;
    std::shared_ptr<engine::Prefab> shuttleProgressViewPrefab;
    std::vector<ShuttlePlanetMovementData> shuttleToPlanetMovementDatas;
    float progressValueToPlanetPosition = 0.5f;
    float progressValueToStartTurnToStart = 0.45f;
    float progressValueToEndTurnToStart = 0.55f;

    const std::string& SlotIdPrefix() const { return slotIdPrefix; }
    const std::string& ShuttleIdPrefix() const { return shuttleIdPrefix; }
    double HardCostForSlot() const { return hardCostForSlot; }
    const std::shared_ptr<engine::Prefab>& ShuttleViewPrefab() const { return shuttleViewPrefab; }
    bool ShouldSortShuttlesToMin() const { return shouldSortShuttlesToMin; }
    const std::vector<ShuttleInfoToStars>& InfoToStars() const { return infoToStars; }
    int32_t InfoToStarsCount() const { return static_cast<int32_t>(infoToStars.size()); }
    const std::shared_ptr<engine::Prefab>& ShuttleProgressViewPrefab() const { return shuttleProgressViewPrefab; }
    const std::vector<ShuttlePlanetMovementData>& ShuttleToPlanetMovementDatas() const {
        return shuttleToPlanetMovementDatas;
    }
    float ProgressValueToPlanetPosition() const { return progressValueToPlanetPosition; }
    float ProgressValueToStartTurnToStart() const { return progressValueToStartTurnToStart; }
    float ProgressValueToEndTurnToStart() const { return progressValueToEndTurnToStart; }

    /// The prefix and slotsCount + 1: the first slot is number 1.
    std::string CreateSlotId(int32_t slotsCount) const;
    /// The prefix and counter + 1.
    std::string CreateShuttleId(int32_t counter) const;
    /// The row for `stars` (1 to N); null, after logging, outside that range.
    const ShuttleInfoToStars* GetShuttleInfoToStars(int32_t stars) const;
    /// Null, after logging, for a planet without a flight path.
    const ShuttlePlanetMovementData* GetShuttlePlanetMovementData(const std::string& planetId) const;
};

}  // namespace Meta::Shuttles::Configs
