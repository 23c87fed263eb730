/*
 * Registers the map feature with the container. The constructor gathers six config objects, two
 * passed in and four made with defaults; InstallBindings checks them, binds the pool, factory,
 * services and input handlers, and binds those same config objects for injection. The config
 * fields are public, so a caller may adjust or replace them between construction and
 * InstallBindings.
 */
#include "Meta/GlobalMap/Installers/GlobalMapInstaller.h"

#include "Meta/GlobalMap/Configs/GlobalMapInputHandlerConfigReader.h"
#include "Meta/GlobalMap/Configs/GlobalMapPlanetsDataConfigReader.h"
#include "Meta/GlobalMap/Factories/GlobalMapPlanetViewFactory.h"
#include "Meta/GlobalMap/Input/GlobalMapCameraMoveHandler.h"
#include "Meta/GlobalMap/Input/GlobalMapCameraPanHandler.h"
#include "Meta/GlobalMap/Input/GlobalMapElementsClickInputHandler.h"
#include "Meta/GlobalMap/Pools/GlobalMapPlanetViewPool.h"
#include "Meta/GlobalMap/Services/GlobalMapBoundariesService.h"
#include "Meta/GlobalMap/Services/GlobalMapCameraService.h"
#include "Meta/GlobalMap/Services/GlobalMapService.h"
#include "Meta/GlobalMap/Services/GlobalMapUiCameraProvider.h"
#include "Meta/GlobalMap/Services/GlobalMapUiCameraService.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"

#include <stdexcept>
#include <utility>

namespace Meta::GlobalMap::Installers {

GlobalMapInstaller::GlobalMapInstaller(std::shared_ptr<Configs::GlobalMapPlanetsDataConfig> planetsData,
                                       std::shared_ptr<Configs::GlobalMapInputHandlerConfig> inputHandlerConfig)
    : globalMapGeneratorConfig(std::make_shared<Configs::GlobalMapServiceConfig>()),
      cameraControllerConfig(std::make_shared<Configs::GlobalMapCameraServiceConfig>()),
      boundariesControllerConfig(std::make_shared<Configs::GlobalMapBoundariesServiceConfig>()),
      globalMapInputHandlerConfig(std::move(inputHandlerConfig)), globalMapPlanetsDataConfig(std::move(planetsData)),
      globalMapUiCameraServiceConfig(std::make_shared<Configs::GlobalMapUiCameraServiceConfig>()) {
    // The map service reaches the planets through its own config, so that config has to point at
    // the planet data. A null planetsData passes here and is rejected in InstallBindings.
    globalMapGeneratorConfig->planetsDataConfig = globalMapPlanetsDataConfig;
}

GlobalMapInstaller GlobalMapInstaller::FromAssets() {
    return GlobalMapInstaller(
        std::make_shared<Configs::GlobalMapPlanetsDataConfig>(Configs::GlobalMapPlanetsDataConfigReader::Load()),
        std::make_shared<Configs::GlobalMapInputHandlerConfig>(Configs::GlobalMapInputHandlerConfigReader::Load()));
}

void GlobalMapInstaller::InstallBindings(di::Container& container) {
    // All six are checked before the first binding, so a missing config leaves the container
    // without a half-installed map.
    if (!globalMapGeneratorConfig || !cameraControllerConfig || !boundariesControllerConfig ||
        !globalMapInputHandlerConfig || !globalMapPlanetsDataConfig || !globalMapUiCameraServiceConfig)
        throw std::invalid_argument("GlobalMapInstaller: a config is missing");
    // Covers a globalMapGeneratorConfig replaced after construction. Planet data it already
    // carries is kept, even if it is a different object from globalMapPlanetsDataConfig.
    if (!globalMapGeneratorConfig->planetsDataConfig)
        globalMapGeneratorConfig->planetsDataConfig = globalMapPlanetsDataConfig;

    // The lambda holds its own copy of the path, so it does not depend on the installer still
    // being alive when the pool is built. A path changed in the config after this point is not
    // picked up by the pool.
    container.BindInterfacesAndSelfTo<Pools::GlobalMapPlanetViewPool>().FromFactory(
        [path = globalMapGeneratorConfig->globalMapPlanetViewPrefab] {
            auto prefab = engine::Resources::Load<engine::Prefab>(path);
            if (!prefab) throw std::runtime_error("[GLOBAL MAP]: no planet view template at " + path);
            auto pool = std::make_shared<Pools::GlobalMapPlanetViewPool>(std::move(prefab));
            // Inactive: views warming up or waiting in the pool are not drawn at the origin.
            auto* root = engine::GameObject::Create(Pools::GlobalMapPlanetViewPool::RootName);
            root->SetActive(false);
            pool->SetParent(root->GetTransform());
            return pool;
        });
    // Bound as itself as well, because GlobalMapService takes the concrete factory in its
    // constructor.
    container.BindInterfacesAndSelfTo<Factories::GlobalMapPlanetViewFactory>();
    // The one binding here marked NonLazy: the map service is created without waiting for another
    // class to ask for it.
    container.BindInterfacesTo<Services::GlobalMapService>().NonLazy();
    container.BindInterfacesTo<Services::GlobalMapCameraService>();
    container.BindInterfacesTo<Services::GlobalMapUiCameraService>();
    container.BindInterfacesTo<Services::GlobalMapUiCameraProvider>();
    container.BindInterfacesTo<Services::GlobalMapBoundariesService>();

    // The configs are bound under their non-const types because the Inject lists name those, as in
    // GlobalMapCameraService; the constructors then take them as pointers to const.
    container.Bind<Configs::GlobalMapServiceConfig>().FromInstance(globalMapGeneratorConfig);
    container.Bind<Configs::GlobalMapCameraServiceConfig>().FromInstance(cameraControllerConfig);
    container.Bind<Configs::GlobalMapBoundariesServiceConfig>().FromInstance(boundariesControllerConfig);
    container.Bind<Configs::GlobalMapInputHandlerConfig>().FromInstance(globalMapInputHandlerConfig);
    container.Bind<Configs::GlobalMapPlanetsDataConfig>().FromInstance(globalMapPlanetsDataConfig);
    container.Bind<Configs::GlobalMapUiCameraServiceConfig>().FromInstance(globalMapUiCameraServiceConfig);

    container.BindInterfacesTo<Input::GlobalMapCameraMoveHandler>();
    container.BindInterfacesTo<Input::GlobalMapCameraPanHandler>();
    // Bound as itself too, since OnPlanetClicked belongs to the class and is not part of
    // IGlobalMapInputHandler.
    container.BindInterfacesAndSelfTo<Input::GlobalMapElementsClickInputHandler>();
}

}  // namespace Meta::GlobalMap::Installers
