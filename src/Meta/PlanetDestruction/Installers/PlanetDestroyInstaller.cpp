/*
 * Supplies the container with the destruction config and the destroy service. FromAssets reads the
 * config and passes it to the constructor, and InstallBindings later binds that same object, so a
 * bad asset is noticed before this installer binds anything.
 */
#include "Meta/PlanetDestruction/Installers/PlanetDestroyInstaller.h"

#include "Meta/PlanetDestruction/Configs/PlanetDestroyConfigReader.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "packages/vibration/IVibrationController.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/PlanetDestruction/Services/DestroyPlanetViewService.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Meta::PlanetDestruction::Installers {

PlanetDestroyInstaller::PlanetDestroyInstaller(std::shared_ptr<Configs::PlanetDestroyConfig> config)
    : _config(std::move(config)) {
    if (!_config) throw std::invalid_argument("PlanetDestroyInstaller needs its config");
}

PlanetDestroyInstaller PlanetDestroyInstaller::FromAssets() {
    return PlanetDestroyInstaller(
        std::make_shared<Configs::PlanetDestroyConfig>(Configs::PlanetDestroyConfigReader::Load()));
}

void PlanetDestroyInstaller::InstallBindings(di::Container& container) {
    // Whoever is given the config shares this one instance with the installer.
    container.Bind<Configs::PlanetDestroyConfig>().FromInstance(_config);
    // The service's own type is bound too, because the destruction commands ask for it by that
    // type.
    container.BindInterfacesAndSelfTo<Services::DestroyPlanetViewService>();
}

}  // namespace Meta::PlanetDestruction::Installers
