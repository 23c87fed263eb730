/*
 * Binds the rockets' pool, configuration and factory; the factory in turn receives the pool
 * through its Inject list.
 */
#include "Game/Rockets/Installers/RocketsInstaller.h"

#include <stdexcept>

#include "Game/Rockets/Factories/RocketsFactory.h"
#include "Game/Rockets/Pools/RocketViewPool.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/physics2d/Physics2D.h"

namespace Game::Rockets::Installers {

void RocketsInstaller::InstallBindings(di::Container& container) {
    // Stops the installation at once; otherwise the lambda below would capture a null template or
    // read through a null config.
    if (!config || !config->rocketPrefab) throw std::invalid_argument("RocketsInstaller: no rockets template");
    container.BindInterfacesAndSelfTo<Pools::RocketViewPool>().FromFactory(
        [prefab = config->rocketPrefab](di::Container& c) {
            // With no physics world bound this is null, and the pool then skips attaching its
            // copies.
            auto pool = std::make_shared<Pools::RocketViewPool>(prefab, c.TryResolve<engine::Physics2D>());
            pool->SetParent(engine::GameObject::Create(Pools::RocketViewPool::RootName)->GetTransform());
            return pool;
        });
    container.Bind<Configs::RocketsConfig>().FromInstance(config);
    container.BindInterfacesAndSelfTo<Factories::RocketsFactory>();
}

}  // namespace Game::Rockets::Installers
