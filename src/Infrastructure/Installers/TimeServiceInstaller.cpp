#include "Infrastructure/Installers/TimeServiceInstaller.h"

#include "platform/di/Container.h"

namespace Infrastructure::Installers {

// In this order. A commented line is a binding whose class is not written yet; it
// becomes code at its place when the class lands.
void TimeServiceInstaller::InstallBindings(di::Container& container) {
    (void)container;
    // TimeService: itself, at start (no lifecycle calls)
    // TimerService: interfaces and itself, at start (ticked every frame)
}

}  // namespace Infrastructure::Installers
