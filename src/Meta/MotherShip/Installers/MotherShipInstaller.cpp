/*
 * Registers the mothership service under its own type and its interfaces, together with the config
 * instance it is built from.
 */
#include "Meta/MotherShip/Installers/MotherShipInstaller.h"

#include "Meta/MotherShip/Services/MotherShipService.h"
#include "platform/di/Container.h"

#include <stdexcept>

namespace Meta::MotherShip::Installers {

void MotherShipInstaller::InstallBindings(di::Container& container) {
    // Stops a missing config here, before anything is bound.
    if (!_serviceConfig) throw std::invalid_argument("MotherShipInstaller: no service config");
    container.BindInterfacesAndSelfTo<Services::MotherShipService>();
    container.Bind<Configs::MotherShipServiceConfig>().FromInstance(_serviceConfig);
}

}  // namespace Meta::MotherShip::Installers
