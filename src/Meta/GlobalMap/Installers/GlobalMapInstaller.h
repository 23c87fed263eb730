#pragma once

#include "Meta/GlobalMap/Configs/GlobalMapBoundariesServiceConfig.h"
#include "Meta/GlobalMap/Configs/GlobalMapCameraServiceConfig.h"
#include "Meta/GlobalMap/Configs/GlobalMapInputHandlerConfig.h"
#include "Meta/GlobalMap/Configs/GlobalMapPlanetsDataConfig.h"
#include "Meta/GlobalMap/Configs/GlobalMapServiceConfig.h"
#include "Meta/GlobalMap/Configs/GlobalMapUiCameraServiceConfig.h"
#include "platform/di/Installer.h"

#include <memory>

namespace Meta::GlobalMap::Installers {

/// The lobby's map: the planet view pool and factory, the map service, the cameras and
/// the camera box, their configs, and the three input handlers.
class GlobalMapInstaller : public di::Installer {
public:
    std::shared_ptr<Configs::GlobalMapServiceConfig> globalMapGeneratorConfig;
    std::shared_ptr<Configs::GlobalMapCameraServiceConfig> cameraControllerConfig;
    std::shared_ptr<Configs::GlobalMapBoundariesServiceConfig> boundariesControllerConfig;
    std::shared_ptr<Configs::GlobalMapInputHandlerConfig> globalMapInputHandlerConfig;
    std::shared_ptr<Configs::GlobalMapPlanetsDataConfig> globalMapPlanetsDataConfig;
    std::shared_ptr<Configs::GlobalMapUiCameraServiceConfig> globalMapUiCameraServiceConfig;

    /// The template configs keep their defaults; the map service reads `planetsData`.
    GlobalMapInstaller(std::shared_ptr<Configs::GlobalMapPlanetsDataConfig> planetsData,
                       std::shared_ptr<Configs::GlobalMapInputHandlerConfig> inputHandlerConfig);
    /// The authored assets.
    static GlobalMapInstaller FromAssets();

    void InstallBindings(di::Container& container) override;
};

}  // namespace Meta::GlobalMap::Installers
