/*
 * Binds the clock and the timers as eagerly created singletons, so TimerService's constructor
 * receives the same TimeService instance that other users of the container get.
 */
#include "GameTime/Installers/TimeServiceInstaller.h"

#include "GameTime/Services/TimeService.h"
#include "GameTime/Services/TimerService.h"
#include "packages/savesystem/DataContainer.h"
#include "platform/di/Container.h"

namespace GameTime::Installers {

void TimeServiceInstaller::InstallBindings(di::Container& container) {
    container.Bind<Services::TimeService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Services::TimerService>().AsSingle().NonLazy();
}

}  // namespace GameTime::Installers
