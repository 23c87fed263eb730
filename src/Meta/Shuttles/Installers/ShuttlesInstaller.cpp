/*
 * Binds what the shuttle windows work with, starting from a configuration fixed at construction.
 * That configuration is bound as an instance, which is also where GlobalMapShuttlesInstaller finds
 * it when it was given none. The item pool is built by hand because it needs the prefab and a
 * scene root; the factory and both providers are left to the container.
 */
#include "Meta/Shuttles/Installers/ShuttlesInstaller.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Shuttles/Configs/ShuttlesConfigReader.h"
#include "Meta/Shuttles/Factories/DraggableShuttleViewsFactory.h"
#include "Meta/Shuttles/Pools/DraggableShuttleViewPool.h"
#include "Meta/Shuttles/Providers/ShuttleSlotsProvider.h"
#include "Meta/Shuttles/Providers/ShuttlesProvider.h"
#include "Meta/Talents/Services/PlanetTalentsService.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shuttles::Installers {

// Delegates to the other constructor, so both ways of building the installer pass the same null
// check.
ShuttlesInstaller::ShuttlesInstaller()
    : ShuttlesInstaller(std::make_shared<Configs::ShuttlesConfig>(Configs::ShuttlesConfigReader::Load())) {}

ShuttlesInstaller::ShuttlesInstaller(std::shared_ptr<Configs::ShuttlesConfig> config) : _config(std::move(config)) {
    // Checked here because `InstallBindings` uses `_config` without testing it again.
    if (!_config) throw std::invalid_argument("ShuttlesInstaller needs the shuttles configuration");
}

void ShuttlesInstaller::InstallBindings(di::Container& container) {
    container.Bind<Configs::ShuttlesConfig>().FromInstance(_config);
    auto pool = std::make_shared<Pools::DraggableShuttleViewPool>(_config->ShuttleViewPrefab());
    pool->SetParent(engine::GameObject::Create(PoolRootName)->GetTransform());
    // Bound as a ready instance, so the factory's injected pool is the one that was given its root
    // above.
    container.BindInterfacesAndSelfTo<Pools::DraggableShuttleViewPool>().FromInstance(pool);
    container.BindInterfacesAndSelfTo<Factories::DraggableShuttleViewsFactory>().NonLazy();
    container.BindInterfacesAndSelfTo<Providers::ShuttlesProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Providers::ShuttleSlotsProvider>().NonLazy();
}

}  // namespace Meta::Shuttles::Installers
