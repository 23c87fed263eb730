/*
 * Registers the orbs' pool, configuration and factory with the container, refusing to start
 * without a template.
 */
#include "Game/Orbs/Installers/OrbInstaller.h"

#include <stdexcept>

#include "Game/Orbs/Factories/OrbViewFactory.h"
#include "Game/Orbs/Pools/OrbViewPool.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/physics2d/Physics2D.h"

namespace Game::Orbs::Installers {

void OrbInstaller::InstallBindings(di::Container& container) {
    if (!config || !config->orbPrefab) throw std::invalid_argument("OrbInstaller: no orbs template");
    // The lambda copies the prefab pointer, so it does not depend on the installer's lifetime.
    container.BindInterfacesAndSelfTo<Pools::OrbViewPool>().FromFactory([prefab = config->orbPrefab](di::Container& c) {
        // Without a bound physics world the pool gets null and attaches no bodies.
        auto pool = std::make_shared<Pools::OrbViewPool>(prefab, c.TryResolve<engine::Physics2D>());
        // A new root object is created for each pool this factory makes.
        pool->SetParent(engine::GameObject::Create(Pools::OrbViewPool::RootName)->GetTransform());
        return pool;
    });
    container.Bind<Configs::OrbsConfig>().FromInstance(config);
    container.BindInterfacesAndSelfTo<Factories::OrbViewFactory>();
}

}  // namespace Game::Orbs::Installers
