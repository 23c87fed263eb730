#pragma once

#include <memory>

#include "Ecs/IEcsInjectable.h"
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/MotherShip/Configs/MotherShipConfig.h"
#include "Game/Player/Configs/PlayerCreationConfig.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

namespace Ecs {

/// The configuration assets that run systems read, handed to them as one service.
/// The input, camera, mothership, joystick, orb and rocket configurations and the
/// items database join it with their features.
class ConfigsContainerForEcs final : public IEcsInjectable {
public:
    using Interfaces = di::Interfaces<IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Game::Player::Configs::PlayerCreationConfig>,
                            std::shared_ptr<Game::MotherShip::Configs::MotherShipConfig>,
                            std::shared_ptr<Game::Items::Configs::ItemsDatabase>>;

    /// Without a mothership configuration the run reads a new asset's defaults; without
    /// an items database it knows no core resource (an empty database).
    explicit ConfigsContainerForEcs(
        std::shared_ptr<const Game::Player::Configs::PlayerCreationConfig> playerConfig,
        std::shared_ptr<const Game::MotherShip::Configs::MotherShipConfig> motherShipConfig = nullptr,
        std::shared_ptr<const Game::Items::Configs::ItemsDatabase> itemsDatabase = nullptr);

    const Game::MotherShip::Configs::MotherShipConfig& MotherShipConfig() const { return *_motherShipConfig; }

    const Game::Player::Configs::PlayerCreationConfig& PlayerCreationConfig() const { return *_playerConfig; }
    const Game::Items::Configs::ItemsDatabase& ItemsDatabase() const { return *_itemsDatabase; }

private:
    std::shared_ptr<const Game::MotherShip::Configs::MotherShipConfig> _motherShipConfig;
    std::shared_ptr<const Game::Player::Configs::PlayerCreationConfig> _playerConfig;
    std::shared_ptr<const Game::Items::Configs::ItemsDatabase> _itemsDatabase;
};

}  // namespace Ecs
