/*
 * Finds a planet's data with a linear scan over the table and logs an error when no id matches.
 */
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"

#include "GameLogs/GameDebug.h"
#include "Meta/IdleResourceMining/Logs/IdleResourceMiningLogData.h"

namespace Meta::IdleResourceMining::Configs {

const IdlePlanetMiningData* IdleResourceMiningDatabase::GetPlanetData(const std::string& planetId) const {
    // The pointer aims into `planetDatas`, so it holds only until that vector changes or the
    // database is destroyed.
    for (const auto& data : planetDatas)
        if (data.planetId == planetId) return &data;
    GameLogs::GameDebug::LogError<Logs::IdleResourceMiningLogData>(
        "Database of type IdleResourceMiningDatabase dose not have planet data with planet id = " + planetId);
    return nullptr;
}

}  // namespace Meta::IdleResourceMining::Configs
