#pragma once

#include "Meta/PlanetDestruction/Configs/PlanetDestroyConfig.h"
#include "platform/di/Installer.h"

#include <memory>

namespace Meta::PlanetDestruction::Installers {

/// The destruction config and the service that destroys planets and fades their map views.
class PlanetDestroyInstaller final : public di::Installer {
public:
    explicit PlanetDestroyInstaller(std::shared_ptr<Configs::PlanetDestroyConfig> config);
    /// With the config read from the game's assets.
    static PlanetDestroyInstaller FromAssets();

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::PlanetDestroyConfig> _config;
};

}  // namespace Meta::PlanetDestruction::Installers
