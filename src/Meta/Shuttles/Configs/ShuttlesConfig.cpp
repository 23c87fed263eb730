/*
 * Numbers new slots and shuttles and looks up the table rows for a star count or a planet. The
 * lookups return pointers into the config's own vectors, so a result is valid only while the
 * config lives and those vectors stay unchanged.
 */
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Shuttles/Logs/ShuttleLogData.h"

#include <string>

namespace Meta::Shuttles::Configs {

// Widening to 64 bits before adding keeps the largest int32_t from overflowing. With the default
// prefix, a count of 0 gives "shuttleSlot_1".
std::string ShuttlesConfig::CreateSlotId(int32_t slotsCount) const {
    return slotIdPrefix + std::to_string(static_cast<int64_t>(slotsCount) + 1);
}

std::string ShuttlesConfig::CreateShuttleId(int32_t counter) const {
    return shuttleIdPrefix + std::to_string(static_cast<int64_t>(counter) + 1);
}

const ShuttleInfoToStars* ShuttlesConfig::GetShuttleInfoToStars(int32_t stars) const {
    // Stars count from 1 and the vector from 0, so 3 stars read index 2.
    if (stars >= 1 && stars <= InfoToStarsCount()) return &infoToStars[static_cast<size_t>(stars - 1)];
    GameLogs::GameDebug::LogError<Logs::ShuttleLogData>("Do not have shuttle info to stars for stars count = " +
                                                        std::to_string(stars));
    return nullptr;
}

const ShuttlePlanetMovementData* ShuttlesConfig::GetShuttlePlanetMovementData(const std::string& planetId) const {
    for (const auto& data : shuttleToPlanetMovementDatas)
        if (data.PlanetId == planetId) return &data;
    GameLogs::GameDebug::LogError<Logs::ShuttleLogData>("Do not have movement data for planet with id = " + planetId);
    return nullptr;
}

}  // namespace Meta::Shuttles::Configs
