#pragma once

#include "Game/Blocks/Configs/BlockConfig.h"

#include <memory>
#include <vector>

namespace Game::Blocks::Configs {

/// Every block configuration of the game, the cores included, in authored order.
class PlanetBlocksConfig {
public:
    PlanetBlocksConfig() = default;
    explicit PlanetBlocksConfig(std::vector<std::shared_ptr<const BlockConfig>> configs)
        : configs(std::move(configs)) {}

    std::vector<std::shared_ptr<const BlockConfig>> configs;

    const std::vector<std::shared_ptr<const BlockConfig>>& Configs() const { return configs; }
};

}  // namespace Game::Blocks::Configs
