/*
 * Wires the global map's shuttle markers into the container: one pool instance built here, then
 * the factory and the mover. The prefab comes from the configuration, so that is settled before
 * anything else is created.
 */
#include "Meta/Shuttles/Installers/GlobalMapShuttlesInstaller.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "Meta/Shuttles/Factories/ShuttleProgressViewFactory.h"
#include "Meta/Shuttles/Pools/ShuttleProgressViewPool.h"
#include "Meta/Shuttles/Services/ShuttleProgressViewMover.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shuttles::Installers {

GlobalMapShuttlesInstaller::GlobalMapShuttlesInstaller(std::shared_ptr<Configs::ShuttlesConfig> config)
    : _config(std::move(config)) {}

void GlobalMapShuttlesInstaller::InstallBindings(di::Container& container) {
    // A configuration given to the constructor wins over the bound one. It is used here only for
    // its prefab and is not bound by this installer.
    auto config = _config ? _config : container.Resolve<Configs::ShuttlesConfig>();
    // Throws before the root object or a binding exists, so a missing configuration leaves nothing
    // half installed.
    if (!config) throw std::invalid_argument("GlobalMapShuttlesInstaller needs the shuttles configuration");
    auto pool = std::make_shared<Pools::ShuttleProgressViewPool>(config->ShuttleProgressViewPrefab());
    // The root object is created on each install and becomes the parent set on the pool.
    pool->SetParent(
        engine::GameObject::Create(Pools::ShuttleProgressViewPool::ShuttleProgressViewPoolRootName)->GetTransform());
    container.BindInterfacesAndSelfTo<Pools::ShuttleProgressViewPool>().FromInstance(pool);
    container.BindInterfacesAndSelfTo<Factories::ShuttleProgressViewFactory>().NonLazy();
    container.BindInterfacesAndSelfTo<Services::ShuttleProgressViewMover>().NonLazy();
}

}  // namespace Meta::Shuttles::Installers
