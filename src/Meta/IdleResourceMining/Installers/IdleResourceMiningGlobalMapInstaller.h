#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::IdleResourceMining::Configs {
struct IdleResourceMiningGlobalMapConfig;
}
namespace Meta::IdleResourceMining::Services {
class IIdleResourceMiningNotificationsMap;
}

namespace Meta::IdleResourceMining::Installers {

/// The mining notifications on the global map: their tuning, the map that shows them
/// and the service that paces them. Without a map given, they are paced and dropped.
class IdleResourceMiningGlobalMapInstaller : public di::Installer {
public:
    IdleResourceMiningGlobalMapInstaller();
    IdleResourceMiningGlobalMapInstaller(std::shared_ptr<Configs::IdleResourceMiningGlobalMapConfig> config,
                                         std::shared_ptr<Services::IIdleResourceMiningNotificationsMap> map);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::IdleResourceMiningGlobalMapConfig> _config;
    std::shared_ptr<Services::IIdleResourceMiningNotificationsMap> _map;
};

}  // namespace Meta::IdleResourceMining::Installers
