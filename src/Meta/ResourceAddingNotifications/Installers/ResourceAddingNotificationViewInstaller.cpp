#include "Meta/ResourceAddingNotifications/Installers/ResourceAddingNotificationViewInstaller.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/ResourceAddingNotifications/Configs/ResourceAddingNotificationViewConfig.h"
#include "Meta/ResourceAddingNotifications/Factories/ResourceAddingNotificationViewFactory.h"
#include "Meta/ResourceAddingNotifications/Pools/ResourceAddingNotificationPool.h"
#include "Meta/ResourceAddingNotifications/Services/ResourceAddingNotificationService.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

#include <stdexcept>
#include <utility>

namespace Meta::ResourceAddingNotifications::Installers {

ResourceAddingNotificationViewInstaller::ResourceAddingNotificationViewInstaller()
    : ResourceAddingNotificationViewInstaller(std::make_shared<Configs::ResourceAddingNotificationViewConfig>(
          Configs::ResourceAddingNotificationViewConfig::Default())) {}

ResourceAddingNotificationViewInstaller::ResourceAddingNotificationViewInstaller(
    std::shared_ptr<Configs::ResourceAddingNotificationViewConfig> config_)
    : config(std::move(config_)) {}

void ResourceAddingNotificationViewInstaller::InstallBindings(di::Container& container) {
    if (!config || !config->prefab)
        throw std::invalid_argument("ResourceAddingNotificationViewInstaller needs its config with the template");
    container.Bind<Configs::ResourceAddingNotificationViewConfig>().FromInstance(config);
    auto pool = std::make_shared<Pools::ResourceAddingNotificationPool>(config->prefab);
    // Inactive: views warming up or waiting are not drawn at the origin.
    auto* root = engine::GameObject::Create(Pools::ResourceAddingNotificationPool::ResultNotificationViewPoolName);
    root->SetActive(false);
    pool->SetParent(root->GetTransform());
    container.BindInterfacesAndSelfTo<Pools::ResourceAddingNotificationPool>().FromInstance(pool);
    container.BindInterfacesAndSelfTo<Factories::ResourceAddingNotificationViewFactory>().NonLazy();
    container.BindInterfacesAndSelfTo<Services::ResourceAddingNotificationService>().NonLazy();
}

}  // namespace Meta::ResourceAddingNotifications::Installers
