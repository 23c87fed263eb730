/*
 * Checks the configuration, then binds the pool, the configuration and the factory that draws on
 * that pool.
 */
#include "Game/LaserRay/Installers/LaserRayInstaller.h"

#include <stdexcept>

#include "Game/LaserRay/Factories/LaserRayFactory.h"
#include "Game/LaserRay/Pools/LaserRayPool.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/physics2d/Physics2D.h"

namespace Game::LaserRay::Installers {

void LaserRayInstaller::InstallBindings(di::Container& container) {
    if (!config || !config->laserPrefab) throw std::invalid_argument("LaserRayInstaller: no laser ray template");
    // The lambda holds its own pointer to the prefab, so it does not depend on the installer still
    // existing when it runs.
    container.BindInterfacesAndSelfTo<Pools::LaserRayPool>().FromFactory(
        [prefab = config->laserPrefab](di::Container& c) {
            // With no physics world bound this passes null, and the pool then makes copies without
            // bodies.
            auto pool = std::make_shared<Pools::LaserRayPool>(prefab, c.TryResolve<engine::Physics2D>());
            pool->SetParent(engine::GameObject::Create(Pools::LaserRayPool::RootName)->GetTransform());
            return pool;
        });
    container.Bind<Configs::LaserRayConfig>().FromInstance(config);
    container.BindInterfacesAndSelfTo<Factories::LaserRayFactory>();
}

}  // namespace Game::LaserRay::Installers
