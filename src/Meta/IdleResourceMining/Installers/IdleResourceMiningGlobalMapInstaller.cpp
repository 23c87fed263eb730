/*
 * Registers what the mining notifications on the map need, from their tuning to the service that
 * paces them. The constructors fill in whatever was not given, and `InstallBindings` then binds
 * from those fields. Its one choice is the map root: an installer made by `OnGlobalMap` binds the
 * lobby map's, any other binds the one it holds.
 */
#include "Meta/IdleResourceMining/Installers/IdleResourceMiningGlobalMapInstaller.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningGlobalMapConfig.h"
#include "Meta/IdleResourceMining/Factories/IdleResourceMiningResultNotificationViewFactory.h"
#include "Meta/IdleResourceMining/Pools/IdleResourceMiningResultNotificationPool.h"
#include "Meta/IdleResourceMining/Services/GlobalMapIdleResourceMiningMapRoot.h"
#include "Meta/IdleResourceMining/Services/GlobalMapIdleResourceMiningNotificationsMap.h"
#include "Meta/IdleResourceMining/Services/IIdleResourceMiningMapRoot.h"
#include "Meta/IdleResourceMining/Services/IdleResourceMiningResultNotificationViewService.h"
#include "Meta/IdleResourceMining/Services/IdleResourceMiningService.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "UI/Notifications/RisingNotificationPools.h"
#include "platform/di/Container.h"

#include <utility>

namespace Meta::IdleResourceMining::Installers {

// Two nulls ask the constructor below for its defaults.
IdleResourceMiningGlobalMapInstaller::IdleResourceMiningGlobalMapInstaller()
    : IdleResourceMiningGlobalMapInstaller(nullptr, nullptr) {}

// Either argument may be null: a missing config becomes `Default()` and a missing root becomes
// `NoIdleResourceMiningMapRoot`, so `InstallBindings` can use both fields unchecked.
IdleResourceMiningGlobalMapInstaller::IdleResourceMiningGlobalMapInstaller(
    std::shared_ptr<Configs::IdleResourceMiningGlobalMapConfig> config,
    std::shared_ptr<Services::IIdleResourceMiningMapRoot> mapRoot)
    : _config(config ? std::move(config)
                     : std::make_shared<Configs::IdleResourceMiningGlobalMapConfig>(
                           Configs::IdleResourceMiningGlobalMapConfig::Default())),
      _mapRoot(mapRoot ? std::move(mapRoot) : std::make_shared<Services::NoIdleResourceMiningMapRoot>()) {}

IdleResourceMiningGlobalMapInstaller IdleResourceMiningGlobalMapInstaller::OnGlobalMap() {
    IdleResourceMiningGlobalMapInstaller installer;
    // The default constructor has already stored a `NoIdleResourceMiningMapRoot`; this flag makes
    // `InstallBindings` pass over it.
    installer._onGlobalMap = true;
    return installer;
}

void IdleResourceMiningGlobalMapInstaller::InstallBindings(di::Container& container) {
    container.Bind<Configs::IdleResourceMiningGlobalMapConfig>().FromInstance(_config);
    // The pool is created during installation, because it takes its prefab from the config and its
    // root name from the pool class, and is then bound as a finished instance.
    container.BindInterfacesAndSelfTo<Pools::IdleResourceMiningResultNotificationPool>().FromInstance(
        UI::Notifications::RisingNotificationPools::Create<Pools::IdleResourceMiningResultNotificationPool>(
            _config->notificationViewPrefab, Pools::IdleResourceMiningResultNotificationPool::RootName));
    // `NonLazy` has the factory created without waiting for a request, so its warm-up need not
    // wait for the first notification.
    container.BindInterfacesAndSelfTo<Factories::IdleResourceMiningResultNotificationViewFactory>().NonLazy();
    // Both branches bind the same interface, so just one of them may run. The first needs an
    // `IGlobalMapService` from the container; the second uses the stored root.
    if (_onGlobalMap)
        container.BindInterfacesTo<Services::GlobalMapIdleResourceMiningMapRoot>();
    else
        container.Bind<Services::IIdleResourceMiningMapRoot>().FromInstance(_mapRoot);
    container.BindInterfacesTo<Services::GlobalMapIdleResourceMiningNotificationsMap>();
    container.BindInterfacesAndSelfTo<Services::IdleResourceMiningResultNotificationViewService>().NonLazy();
}

}  // namespace Meta::IdleResourceMining::Installers
