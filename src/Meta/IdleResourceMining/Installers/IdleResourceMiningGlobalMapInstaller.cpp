#include "Meta/IdleResourceMining/Installers/IdleResourceMiningGlobalMapInstaller.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningGlobalMapConfig.h"
#include "Meta/IdleResourceMining/Services/IIdleResourceMiningNotificationsMap.h"
#include "Meta/IdleResourceMining/Services/IdleResourceMiningResultNotificationViewService.h"
#include "Meta/IdleResourceMining/Services/IdleResourceMiningService.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "platform/di/Container.h"

#include <utility>

namespace Meta::IdleResourceMining::Installers {

IdleResourceMiningGlobalMapInstaller::IdleResourceMiningGlobalMapInstaller()
    : IdleResourceMiningGlobalMapInstaller(std::make_shared<Configs::IdleResourceMiningGlobalMapConfig>(), nullptr) {}

IdleResourceMiningGlobalMapInstaller::IdleResourceMiningGlobalMapInstaller(
    std::shared_ptr<Configs::IdleResourceMiningGlobalMapConfig> config,
    std::shared_ptr<Services::IIdleResourceMiningNotificationsMap> map)
    : _config(config ? std::move(config) : std::make_shared<Configs::IdleResourceMiningGlobalMapConfig>()),
      _map(map ? std::move(map) : std::make_shared<Services::NoIdleResourceMiningNotificationsMap>()) {}

void IdleResourceMiningGlobalMapInstaller::InstallBindings(di::Container& container) {
    container.Bind<Configs::IdleResourceMiningGlobalMapConfig>().FromInstance(_config);
    container.Bind<Services::IIdleResourceMiningNotificationsMap>().FromInstance(_map);
    container.BindInterfacesAndSelfTo<Services::IdleResourceMiningResultNotificationViewService>().NonLazy();
}

}  // namespace Meta::IdleResourceMining::Installers
