/*
 * Takes over the shared configurations and settles missing ones at construction, since the
 * accessors dereference their pointers without a check.
 */
#include "Ecs/ConfigsContainerForEcs.h"

#include <stdexcept>
#include <utility>

namespace Ecs {

ConfigsContainerForEcs::ConfigsContainerForEcs(
    std::shared_ptr<const Game::Player::Configs::PlayerCreationConfig> playerConfig,
    std::shared_ptr<const Game::MotherShip::Configs::MotherShipConfig> motherShipConfig,
    std::shared_ptr<const Game::Items::Configs::ItemsDatabase> itemsDatabase,
    std::shared_ptr<const Game::Camera::Configs::CameraConfig> cameraConfig)
    : _motherShipConfig(motherShipConfig ? std::move(motherShipConfig)
                                         : std::make_shared<const Game::MotherShip::Configs::MotherShipConfig>()),
      _playerConfig(std::move(playerConfig)), _itemsDatabase(std::move(itemsDatabase)),
      _cameraConfig(std::move(cameraConfig)) {
    // There is no default to fall back on here, so construction fails instead.
    if (!_playerConfig) throw std::invalid_argument("ConfigsContainerForEcs: no PlayerCreationConfig");
    // An empty database stands in for a null one, so ItemsDatabase() has an object to return.
    if (!_itemsDatabase) _itemsDatabase = std::make_shared<const Game::Items::Configs::ItemsDatabase>();
}

}  // namespace Ecs
