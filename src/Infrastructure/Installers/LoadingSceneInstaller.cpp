#include "Infrastructure/Installers/LoadingSceneInstaller.h"

#include "Infrastructure/Commands/CommandsInstaller.h"
#include "platform/di/Container.h"

namespace Infrastructure::Installers {

// In this order. A commented line is a binding whose class is not written yet; it
// becomes code at its place when the class lands.
void LoadingSceneInstaller::InstallBindings(di::Container& container) {
    container.Install<Commands::CommandsInstaller>();
    // LoadingScreen: interfaces and itself, in scene
}

}  // namespace Infrastructure::Installers
