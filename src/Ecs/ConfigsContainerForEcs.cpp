#include "Ecs/ConfigsContainerForEcs.h"

#include <stdexcept>
#include <utility>

namespace Ecs {

ConfigsContainerForEcs::ConfigsContainerForEcs(
    std::shared_ptr<const Game::Player::Configs::PlayerCreationConfig> playerConfig,
    std::shared_ptr<const Game::Camera::Configs::CameraConfig> cameraConfig)
    : _playerConfig(std::move(playerConfig)), _cameraConfig(std::move(cameraConfig)) {
    if (!_playerConfig) throw std::invalid_argument("ConfigsContainerForEcs: no PlayerCreationConfig");
}

}  // namespace Ecs
