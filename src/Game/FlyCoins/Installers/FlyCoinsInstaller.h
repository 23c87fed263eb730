#pragma once

#include "Game/FlyCoins/Configs/FlyResourceConfig.h"
#include "platform/di/Installer.h"

#include <memory>

namespace Game::FlyCoins::Installers {

/// Binds the flying icons of a scene: the pool under "FlyResourcePool_ROOT", the
/// targets, the config, the factory and the service.
class FlyCoinsInstaller final : public di::Installer {
public:
    std::shared_ptr<const Configs::FlyResourceConfig> config;

    explicit FlyCoinsInstaller(std::shared_ptr<const Configs::FlyResourceConfig> flyConfig)
        : config(std::move(flyConfig)) {}

    void InstallBindings(di::Container& container) override;
};

}  // namespace Game::FlyCoins::Installers
