#include "Meta/LockButton/Installers/LockButtonInstaller.h"

#include "Meta/LockButton/Providers/LockButtonPresentationProvider.h"
#include "Meta/LockButton/Services/LockButtonPresentationService.h"
#include "platform/di/Container.h"

namespace Meta::LockButton::Installers {

void LockButtonInstaller::InstallBindings(di::Container& container) {
    container.BindInterfacesTo<Providers::LockButtonPresentationProvider>();
    container.BindInterfacesAndSelfTo<Services::LockButtonPresentationService>();
}

}  // namespace Meta::LockButton::Installers
