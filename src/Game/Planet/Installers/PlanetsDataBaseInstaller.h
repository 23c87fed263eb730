#pragma once

#include "platform/di/Installer.h"

#include <string>

namespace Game::Planet::Installers {

/// Binds the planet database, read from its data asset, as an instance for every scene,
/// and the service that reads the chosen planet's level aside (it needs the profile).
class PlanetsDataBaseInstaller : public di::Installer {
public:
    /// The database's resource path under the assets folder.
    static constexpr const char* AssetPath = "configs/planets/planets_database.json";

    /// Reads the asset now, so that a broken file stops the start-up with its path and
    /// the bad value (Infrastructure::Configs::ConfigError).
    void InstallBindings(di::Container& container) override;
};

}  // namespace Game::Planet::Installers
