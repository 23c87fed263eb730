/*
 * Looks up a planet's record by linear search; if two records share an id, the first wins.
 */
#include "Meta/PlanetDestruction/Configs/PlanetDestroyConfig.h"

#include "GameLogs/GameDebug.h"
#include "Meta/PlanetDestruction/Logs/PlanetDestroyLog.h"

namespace Meta::PlanetDestruction::Configs {

// The result points into planetDestroyDatas, so changing that vector can invalidate it.
const PlanetDestroyData* PlanetDestroyConfig::GetPlanetDestroyData(const std::string& planetId) const {
    for (const auto& data : planetDestroyDatas)
        if (data.PlanetId == planetId) return &data;
    GameLogs::GameDebug::LogError<Logs::PlanetDestroyLog>(
        "PlanetDestroyConfig dose not have PlanetDestroyData of planet id = " + planetId);
    return nullptr;
}

}  // namespace Meta::PlanetDestruction::Configs
