/*
 * Binds what the lobby needs for trophies, from the config and services to the card factory and
 * its pool. The constructors secure a config with a card prefab, from which InstallBindings builds
 * the pool by hand, while the services and the factory are left to the container. The factory asks
 * for the pool that is bound last.
 */
#include "Meta/Trophies/Installers/TrophyLobbyInstaller.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Trophies/Configs/TrophiesConfigReader.h"
#include "Meta/Trophies/Factories/TrophyFactory.h"
#include "Meta/Trophies/Pools/TrophyCardPool.h"
#include "Meta/Trophies/Services/TrophyContentProcessor.h"
#include "Meta/Trophies/Services/TrophyProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

#include <stdexcept>
#include <utility>

namespace Meta::Trophies::Installers {

TrophyLobbyInstaller::TrophyLobbyInstaller()
    : _config(std::make_shared<Configs::TrophiesConfig>(Configs::TrophiesConfigReader::Shipped())) {}

TrophyLobbyInstaller::TrophyLobbyInstaller(std::shared_ptr<Configs::TrophiesConfig> config)
    : _config(std::move(config)) {
    // The null test must come first, as the second operand reads through the pointer.
    // TrophiesConfigReader always sets the prefab; a config filled by hand may lack it.
    if (!_config || !_config->CardPrefab)
        throw std::invalid_argument("TrophyLobbyInstaller needs the trophies config with its card");
}

// In this order.
void TrophyLobbyInstaller::InstallBindings(di::Container& container) {
    container.Bind<Configs::TrophiesConfig>().FromInstance(_config);
    container.BindInterfacesAndSelfTo<Services::TrophyService>();
    container.Bind<Services::TrophyProvider>();
    container.Bind<Services::TrophyContentProcessor>();
    container.BindInterfacesAndSelfTo<Factories::TrophyFactory>();
    // Idle cards wait under a root of their own, out of sight.
    auto pool = std::make_shared<Pools::TrophyCardPool>(_config->CardPrefab);
    auto* root = engine::GameObject::Create(Pools::TrophyCardPool::RootName);
    root->SetActive(false);
    // Set before the pool is bound, so the container never hands out a pool without its idle root.
    pool->SetParent(root->GetTransform());
    container.BindInterfacesAndSelfTo<Pools::TrophyCardPool>().FromInstance(pool);
}

}  // namespace Meta::Trophies::Installers
