/*
 * Registers what the flying icons need in a scene's container. The pool, the target provider and
 * the config are bound as ready-made instances, while the factory and the service are bound by
 * type for the container to build from them.
 */
#include "Game/FlyCoins/Installers/FlyCoinsInstaller.h"

#include "Game/FlyCoins/Factories/FlyResourceFactory.h"
#include "Game/FlyCoins/Pools/FlyResourcePool.h"
#include "Game/FlyCoins/Providers/CurrenciesTransformProvider.h"
#include "Game/FlyCoins/Services/FlyResourceService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

#include <stdexcept>

namespace Game::FlyCoins::Installers {

void FlyCoinsInstaller::InstallBindings(di::Container& container) {
    // Checked first because the next line already reads the prefab path from the config.
    if (!config) throw std::invalid_argument("FlyCoinsInstaller needs its config");
    auto pool = std::make_shared<Pools::FlyResourcePool>(engine::Resources::Load<engine::Prefab>(config->prefab));
    pool->SetParent(engine::GameObject::Create(Pools::FlyResourcePool::RootName)->GetTransform());
    container.BindInterfacesAndSelfTo<Pools::FlyResourcePool>().FromInstance(pool);
    container.Bind<Providers::CurrenciesTransformProvider>().FromInstance(
        std::make_shared<Providers::CurrenciesTransformProvider>());
    // The binding is for the non-const type, so the const is cast away. It is the same shared
    // object, not a copy: a change made through the container would show up for every holder.
    container.Bind<Configs::FlyResourceConfig>().FromInstance(
        std::const_pointer_cast<Configs::FlyResourceConfig>(config));
    container.BindInterfacesAndSelfTo<Factories::FlyResourceFactory>();
    container.BindInterfacesAndSelfTo<Services::FlyResourceService>();
}

}  // namespace Game::FlyCoins::Installers
