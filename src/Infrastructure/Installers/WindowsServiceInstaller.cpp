#include "Infrastructure/Installers/WindowsServiceInstaller.h"

#include "platform/di/Container.h"

namespace Infrastructure::Installers {

// In this order. A commented line is a binding whose class is not written yet; it
// becomes code at its place when the class lands.
void WindowsServiceInstaller::InstallBindings(di::Container& container) {
    (void)container;
    // WindowsTransitionController: itself
    // WindowsContainer: itself, template copy of its field windowsContainer
    // WindowsKeeper: interfaces and itself
    // IWindowService to WindowService
    // IPathWindowProvider to WindowsPathProvider
    // ModelsFactory: itself
    // PresentersFactory: itself
    // TransitionFactory: itself
    // IWindowFactory to WindowFactory
}

}  // namespace Infrastructure::Installers
