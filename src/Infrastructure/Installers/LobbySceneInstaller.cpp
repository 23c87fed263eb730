#include "Infrastructure/Installers/LobbySceneInstaller.h"

#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/MetaSceneBootstrap.h"
#include "Infrastructure/UserProfile/InitializePlayerDataController.h"
#include "platform/di/Container.h"

namespace Infrastructure::Installers {

// In this order. A commented line is a binding whose class is not written yet; it
// becomes code at its place when the class lands.
void LobbySceneInstaller::InstallBindings(di::Container& container) {
    container.Install<Commands::CommandsInstaller>();
    container.BindInterfacesTo<MetaSceneBootstrap>().NonLazy();
    // PlayerParametersProvider: interfaces and itself, at start
    // CamerasProvider: interfaces and itself, at start
    // PlayerResourcesProvider: interfaces and itself, at start
    // FuelConsumeProvider: interfaces and itself, at start
    container.BindInterfacesAndSelfTo<UserProfile::InitializePlayerDataController>().NonLazy();
    // LobbyActionTransmitter: itself
    // BlocksConfigsProvider: interfaces and itself
    // LobbyService: interfaces and itself
}

}  // namespace Infrastructure::Installers
