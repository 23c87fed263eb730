#pragma once

#include <string>

#include "Game/Player/Configs/ShipDepartureDescriptor.h"

namespace engine {
class DataAsset;
}

namespace Game::Player::Configs {

/// How the ship enters a run, a data asset ("configs/PlayerCreationConfig").
/// Defaults are those of a new asset.
class PlayerCreationConfig {
public:
    static constexpr const char* AssetPath = "configs/PlayerCreationConfig";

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

    /// Reads the asset; a missing member keeps its default, an unknown one fails.
    /// Throws engine::DataAssetError naming the file and the JSON pointer of the bad value.
    static PlayerCreationConfig FromAsset(const engine::DataAsset& asset);
    static PlayerCreationConfig Load(const std::string& path = AssetPath);
};

}  // namespace Game::Player::Configs
