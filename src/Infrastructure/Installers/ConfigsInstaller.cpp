#include "Infrastructure/Installers/ConfigsInstaller.h"

#include "platform/di/Container.h"

namespace Infrastructure::Installers {

// Each data asset is bound as an instance, in this order. A commented line is a config
// whose class is not written yet; it becomes code at its place when the class lands.
void ConfigsInstaller::InstallBindings(di::Container& container) {
    (void)container;
    // SessionsConfig
    // KnockBackPlayerConfig
    // PlayerCreationConfig
    // CameraConfig
    // InputConfig
    // VfxServiceConfig
    // MotherShipConfig
    // FuelConfig
    // PlanetBlocksConfig
    // ItemsDatabase
    // CreateJoystickConfig
}

}  // namespace Infrastructure::Installers
