#include "Infrastructure/Installers/AppInstaller.h"

#include "Infrastructure/SceneLoading/ResourceLoader.h"
#include "Infrastructure/SceneLoading/SceneLoader.h"
#include "Infrastructure/Services/PerformanceService.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBusInstaller.h"

namespace Infrastructure::Installers {

// In this order. A commented line is a binding whose class is not written yet; it
// becomes code at its place when the class lands.
void AppInstaller::InstallBindings(di::Container& container) {
    container.Install<di::SignalBusInstaller>();
    // installs ExtendedUserProfileInstaller
    container.Bind<SceneLoading::ISceneLoader>().To<SceneLoading::SceneLoader>();
    container.Bind<SceneLoading::IResourceLoader>().To<SceneLoading::ResourceLoader>();
    container.BindInterfacesAndSelfTo<Services::PerformanceService>().NonLazy();
    // installs GameAnalyticsInstaller
    // LevelAnalyticsDataProvider: interfaces
    // IGameRewardService to GameRewardService
    // GiveFlyRewardCommand: itself
    // SessionCountController: interfaces and itself, at start
    // PlayerCurrencyProvider: interfaces and itself, at start
}

}  // namespace Infrastructure::Installers
