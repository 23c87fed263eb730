#pragma once

#include "platform/di/Installer.h"

namespace Meta::Asteroids::Installers {

/// The asteroid tuning, the asteroid service (created at once, ticked every frame) and
/// its map side. Needs the global map and the resource-adding notifications.
class AsteroidsInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Meta::Asteroids::Installers
