#include "Infrastructure/Installers/TimeServiceInstaller.h"

#include "GameTime/Installers/TimeServiceInstaller.h"
#include "platform/di/Container.h"

namespace Infrastructure::Installers {

// TimeService as itself, then TimerService with its interfaces and itself, both at start.
void TimeServiceInstaller::InstallBindings(di::Container& container) {
    container.Install<GameTime::Installers::TimeServiceInstaller>();
}

}  // namespace Infrastructure::Installers
