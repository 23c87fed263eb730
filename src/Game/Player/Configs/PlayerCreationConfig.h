#pragma once

#include <string>

#include "Game/Player/Configs/ShipDepartureDescriptor.h"

namespace Game::Player::Configs {

/// How the ship enters a run. Defaults are those of a new asset.
class PlayerCreationConfig {
public:
    /// Resource path of the ship view template.
    std::string playerPrefab;
    float playerSpawnOffset = 10;
    bool useDepartureFromShip = true;
    ShipDepartureDescriptor departureDescriptor;
    /// Seconds between two announcer texts before talents add to it.
    float announcementInterval = 1;

    const std::string& Player() const { return playerPrefab; }
    float PlayerSpawnOffset() const { return playerSpawnOffset; }
    bool UseDepartureFromShip() const { return useDepartureFromShip; }
    const ShipDepartureDescriptor& DepartureDescriptor() const { return departureDescriptor; }
    float AnnouncementInterval() const { return announcementInterval; }
};

}  // namespace Game::Player::Configs
