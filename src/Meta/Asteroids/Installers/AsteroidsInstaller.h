#pragma once

#include "platform/di/Installer.h"

namespace Meta::Asteroids::Installers {

/// The asteroid tuning and the asteroid service (created at once, ticked every frame).
class AsteroidsInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Meta::Asteroids::Installers
