/*
 * Supplies the lock-button feature's bindings from two configs, either loaded from the default
 * assets or handed in by the caller. Both constructors end in the same null check, so
 * InstallBindings can rely on having both.
 */
#include "Meta/LockButton/Installers/LockButtonInstaller.h"

#include "Meta/LockButton/Configs/LockButtonConfigsReader.h"
#include "Meta/LockButton/Providers/LockButtonPresentationProvider.h"
#include "Meta/LockButton/Services/LockButtonPresentationService.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Meta::LockButton::Installers {

// Loading happens during construction, so a bad asset throws here, before anything is bound.
LockButtonInstaller::LockButtonInstaller()
    : LockButtonInstaller(
          std::make_shared<Configs::LockButtonPresentationConfig>(Configs::LockButtonConfigsReader::LoadPresentation()),
          std::make_shared<Configs::LockButtonNotificationConfig>(
              Configs::LockButtonConfigsReader::LoadNotification())) {}

LockButtonInstaller::LockButtonInstaller(std::shared_ptr<Configs::LockButtonPresentationConfig> presentationConfig,
                                         std::shared_ptr<Configs::LockButtonNotificationConfig> notificationConfig)
    : lockButtonPresentationConfig(std::move(presentationConfig)),
      lockButtonNotificationConfig(std::move(notificationConfig)) {
    if (!lockButtonPresentationConfig || !lockButtonNotificationConfig)
        throw std::invalid_argument("LockButtonInstaller needs both lock-button configs");
}

void LockButtonInstaller::InstallBindings(di::Container& container) {
    // The container gets the same shared config objects this installer holds.
    container.Bind<Configs::LockButtonPresentationConfig>().FromInstance(lockButtonPresentationConfig);
    container.Bind<Configs::LockButtonNotificationConfig>().FromInstance(lockButtonNotificationConfig);
    // The provider is reached through its interface alone. The service is also bound as itself,
    // because the window model and presenter ask for the concrete class.
    container.BindInterfacesTo<Providers::LockButtonPresentationProvider>();
    container.BindInterfacesAndSelfTo<Services::LockButtonPresentationService>();
}

}  // namespace Meta::LockButton::Installers
