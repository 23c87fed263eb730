#pragma once

#include <memory>

#include "Game/LaserRay/Configs/LaserRayConfig.h"
#include "platform/di/Installer.h"

namespace Game::LaserRay::Installers {

/// The run scene's laser ray: its pool, its configuration and its factory.
class LaserRayInstaller final : public di::Installer {
public:
    std::shared_ptr<Configs::LaserRayConfig> config;

    explicit LaserRayInstaller(std::shared_ptr<Configs::LaserRayConfig> laserRayConfig)
        : config(std::move(laserRayConfig)) {}

    /// The pool's bodies go to the container's engine::Physics2D when one is bound.
    void InstallBindings(di::Container& container) override;
};

}  // namespace Game::LaserRay::Installers
