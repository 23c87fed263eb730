#pragma once

#include "Meta/IdleResourceMining/Configs/IdlePlanetMiningData.h"

#include <string>
#include <vector>

namespace Meta::IdleResourceMining::Configs {

/// The idle-mining data of every planet and the cap on time credited at once.
class IdleResourceMiningDatabase {
public:
    static constexpr const char* DefaultPath = "configs/idle_mining/idle_resource_mining_database";

    std::vector<IdlePlanetMiningData> planetDatas;
    float secondsOfWorkOutOfGame = 60.f;

    float SecondsOfWorkOutOfGame() const { return secondsOfWorkOutOfGame; }
    /// Null, after logging, for a planet without data.
    const IdlePlanetMiningData* GetPlanetData(const std::string& planetId) const;
};

}  // namespace Meta::IdleResourceMining::Configs
