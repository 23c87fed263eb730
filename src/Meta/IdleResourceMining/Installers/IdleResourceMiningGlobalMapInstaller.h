#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::IdleResourceMining::Configs {
struct IdleResourceMiningGlobalMapConfig;
}
namespace Meta::IdleResourceMining::Services {
class IIdleResourceMiningMapRoot;
}

namespace Meta::IdleResourceMining::Installers {

/// The mining notifications on the global map: their tuning, the pool and factory of
/// their views, the map side that shows them and the service that paces them. Without
/// a map root (or the global map) they are paced and dropped.
class IdleResourceMiningGlobalMapInstaller : public di::Installer {
public:
    IdleResourceMiningGlobalMapInstaller();
    IdleResourceMiningGlobalMapInstaller(std::shared_ptr<Configs::IdleResourceMiningGlobalMapConfig> config,
                                         std::shared_ptr<Services::IIdleResourceMiningMapRoot> mapRoot);

    /// Notifications parented to the lobby's global map, found through its service.
    static IdleResourceMiningGlobalMapInstaller OnGlobalMap();

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::IdleResourceMiningGlobalMapConfig> _config;
    std::shared_ptr<Services::IIdleResourceMiningMapRoot> _mapRoot;
    bool _onGlobalMap = false;
};

}  // namespace Meta::IdleResourceMining::Installers
