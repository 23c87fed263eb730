#include "Infrastructure/Installers/SceneTransitionInstaller.h"

#include "platform/di/Container.h"

namespace Infrastructure::Installers {

// In this order. A commented line is a binding whose class is not written yet; it
// becomes code at its place when the class lands.
void SceneTransitionInstaller::InstallBindings(di::Container& container) {
    (void)container;
    // SceneTransitionController: itself, template copy of its field transitionPanel
    // SceneTransitionProvider: interfaces
}

}  // namespace Infrastructure::Installers
