#include "Loading/Installers/LoadingServicesInstaller.h"

#include "Loading/Services/ImmediateGdprService.h"
#include "Loading/Services/PendingBlockPoolsInitializer.h"
#include "Loading/Services/SilentVibrationController.h"
#include "platform/di/Container.h"

namespace Loading::Installers {

void LoadingServicesInstaller::InstallBindings(di::Container& container) {
    using namespace Services;
    container.BindInterfacesAndSelfTo<ImmediateGdprService>();
    container.BindInterfacesAndSelfTo<SilentVibrationController>();
    container.BindInterfacesAndSelfTo<PendingBlockPoolsInitializer>();
}

}  // namespace Loading::Installers
