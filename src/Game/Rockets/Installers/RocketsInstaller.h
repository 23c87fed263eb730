#pragma once

#include <memory>

#include "Game/Rockets/Configs/RocketsConfig.h"
#include "platform/di/Installer.h"

namespace Game::Rockets::Installers {

/// The run scene's rockets: their pool, their configuration and their factory.
class RocketsInstaller final : public di::Installer {
public:
    std::shared_ptr<Configs::RocketsConfig> config;

    explicit RocketsInstaller(std::shared_ptr<Configs::RocketsConfig> rocketsConfig)
        : config(std::move(rocketsConfig)) {}

    /// The pool's bodies go to the container's engine::Physics2D when one is bound.
    void InstallBindings(di::Container& container) override;
};

}  // namespace Game::Rockets::Installers
