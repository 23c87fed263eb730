/*
 * Registers the config, pool, factory and service of the resource notifications in the container.
 * The config supplies the prefab, the pool copies it, the factory rents from the pool and the
 * service shows what the factory rents. The item database and the global map service that these
 * classes ask for must come from other bindings.
 */
#include "Meta/ResourceAddingNotifications/Installers/ResourceAddingNotificationViewInstaller.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/ResourceAddingNotifications/Configs/ResourceAddingNotificationViewConfig.h"
#include "Meta/ResourceAddingNotifications/Factories/ResourceAddingNotificationViewFactory.h"
#include "Meta/ResourceAddingNotifications/Pools/ResourceAddingNotificationPool.h"
#include "Meta/ResourceAddingNotifications/Services/ResourceAddingNotificationService.h"
#include "UI/Notifications/RisingNotificationPools.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Meta::ResourceAddingNotifications::Installers {

// Wraps the default config in a shared pointer and delegates to the other constructor.
ResourceAddingNotificationViewInstaller::ResourceAddingNotificationViewInstaller()
    : ResourceAddingNotificationViewInstaller(std::make_shared<Configs::ResourceAddingNotificationViewConfig>(
          Configs::ResourceAddingNotificationViewConfig::Default())) {}

ResourceAddingNotificationViewInstaller::ResourceAddingNotificationViewInstaller(
    std::shared_ptr<Configs::ResourceAddingNotificationViewConfig> config_)
    : config(std::move(config_)) {}

void ResourceAddingNotificationViewInstaller::InstallBindings(di::Container& container) {
    // Checked before the first binding, so a bad config throws with the container unchanged.
    if (!config || !config->prefab)
        throw std::invalid_argument("ResourceAddingNotificationViewInstaller needs its config with the template");
    container.Bind<Configs::ResourceAddingNotificationViewConfig>().FromInstance(config);
    // The pool is created right here and bound as a finished instance, which is why the prefab
    // must exist by now.
    container.BindInterfacesAndSelfTo<Pools::ResourceAddingNotificationPool>().FromInstance(
        UI::Notifications::RisingNotificationPools::Create<Pools::ResourceAddingNotificationPool>(
            config->prefab, Pools::ResourceAddingNotificationPool::ResultNotificationViewPoolName));
    // NonLazy asks for creation without waiting for a first request, so the warm-up does not
    // depend on someone needing a view.
    container.BindInterfacesAndSelfTo<Factories::ResourceAddingNotificationViewFactory>().NonLazy();
    container.BindInterfacesAndSelfTo<Services::ResourceAddingNotificationService>().NonLazy();
}

}  // namespace Meta::ResourceAddingNotifications::Installers
