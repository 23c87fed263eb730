#pragma once

#include "Game/Planet/Configs/RollModuleData.h"
#include "Game/Planet/Configs/WalletUpdateData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Planet::Configs {

/// One planet's data asset. Fields keep the asset's names; readers use them directly.
struct PlanetConfig {
    std::string id;
    std::string note;
    std::string planetName;
    std::string planetSprite;  // sprite resource name
    double softCostToOpen = 0.0;
    double hardCostToPlayCompleted = 0.0;
    float asteroidResourceCoefficient = 1.f;
    // Repeated completions take this one...
    int32_t experienceForFirstCoreDestroy = 0;
    // ...and the first completion takes this one: the names are swapped in the game's logic.
    int32_t experienceForRepeatedCoreDestroy = 0;
    int32_t experienceForGlobalMapDestroy = 0;
    int32_t experienceForMaxMiningLevelReach = 0;
    std::vector<WalletUpdateData> walletRewards;
    std::vector<std::string> rewardModules;
    RollModuleData rollModuleData;

    const std::string& Id() const { return id; }
    /// "ID: <id>.  Name :<planetName>", the planet's label in editor choices.
    std::string DropdownLabel() const { return "ID: " + id + ".  Name :" + planetName; }
};

}  // namespace Game::Planet::Configs
