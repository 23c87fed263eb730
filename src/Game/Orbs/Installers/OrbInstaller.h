#pragma once

#include <memory>

#include "Game/Orbs/Configs/OrbsConfig.h"
#include "platform/di/Installer.h"

namespace Game::Orbs::Installers {

/// The run scene's orbs: their pool, their configuration and their factory.
class OrbInstaller final : public di::Installer {
public:
    std::shared_ptr<Configs::OrbsConfig> config;

    explicit OrbInstaller(std::shared_ptr<Configs::OrbsConfig> orbsConfig) : config(std::move(orbsConfig)) {}

    /// The pool's bodies go to the container's engine::Physics2D when one is bound.
    void InstallBindings(di::Container& container) override;
};

}  // namespace Game::Orbs::Installers
