#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::Shuttles::Configs {
class ShuttlesConfig;
}

namespace Meta::Shuttles::Installers {

/// The shuttles configuration, the pool and factory of shuttle items, and the shuttle
/// and slot providers. Installed in the lobby after the talents, whose planet effects
/// open slots.
class ShuttlesInstaller : public di::Installer {
public:
    static constexpr const char* PoolRootName = "ShuttleViewPool_Root";

    /// Reads the authored configuration.
    ShuttlesInstaller();
    explicit ShuttlesInstaller(std::shared_ptr<Configs::ShuttlesConfig> config);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::ShuttlesConfig> _config;
};

}  // namespace Meta::Shuttles::Installers
