#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::Shuttles::Configs {
class ShuttlesConfig;
}

namespace Meta::Shuttles::Installers {

/// The shuttle markers of the global map: their pool, factory and mover. The shuttles
/// configuration is the one ShuttlesInstaller bound, unless one is given.
class GlobalMapShuttlesInstaller : public di::Installer {
public:
    GlobalMapShuttlesInstaller() = default;
    explicit GlobalMapShuttlesInstaller(std::shared_ptr<Configs::ShuttlesConfig> config);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::ShuttlesConfig> _config;
};

}  // namespace Meta::Shuttles::Installers
