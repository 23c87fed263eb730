#include "Infrastructure/Installers/AppInstaller.h"

#include "Infrastructure/Services/PerformanceService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfileInstaller.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBusInstaller.h"

namespace Infrastructure::Installers {

// In this order. A commented line is a binding whose class is not written yet; it
// becomes code at its place when the class lands.
void AppInstaller::InstallBindings(di::Container& container) {
    container.Install<di::SignalBusInstaller>();
    container.Install<UserProfile::ExtendedUserProfileInstaller>();
    // ISceneLoader to SceneLoader
    // IResourceLoader to ResourceLoader
    container.BindInterfacesAndSelfTo<Services::PerformanceService>().NonLazy();
    // installs GameAnalyticsInstaller
    // LevelAnalyticsDataProvider: interfaces
    // IGameRewardService to GameRewardService
    // GiveFlyRewardCommand: itself
    // SessionCountController: interfaces and itself, at start
    container.BindInterfacesAndSelfTo<Meta::Data::Providers::PlayerCurrencyProvider>().NonLazy();
}

}  // namespace Infrastructure::Installers
