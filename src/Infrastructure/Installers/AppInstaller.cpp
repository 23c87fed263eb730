#include "Infrastructure/Installers/AppInstaller.h"

#include "Analytics/Installers/GameAnalyticsInstaller.h"
#include "Analytics/Services/LevelAnalyticsDataProvider.h"
#include "Analytics/Services/SessionCountController.h"
#include "Infrastructure/SceneLoading/ResourceLoader.h"
#include "Infrastructure/SceneLoading/SceneLoader.h"
#include "packages/savesystem/PreSaveHooksManager.h"
#include "packages/userprofile/PlaytimeMonoTracker.h"
#include "Infrastructure/Services/PerformanceService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfileInstaller.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Quests/Installers/QuestsInstaller.h"
#include "Reward/Commands/GiveFlyRewardCommand.h"
#include "Reward/Services/GameRewardService.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBusInstaller.h"

namespace Infrastructure::Installers {

// In this order. A commented line is a binding whose class is not written yet; it
// becomes code at its place when the class lands.
void AppInstaller::InstallBindings(di::Container& container) {
    container.Install<di::SignalBusInstaller>();
    container.Install<UserProfile::ExtendedUserProfileInstaller>();
    container.Bind<SceneLoading::ISceneLoader>().To<SceneLoading::SceneLoader>();
    container.Bind<SceneLoading::IResourceLoader>().To<SceneLoading::ResourceLoader>();
    container.BindInterfacesAndSelfTo<Services::PerformanceService>().NonLazy();
    container.Install<Analytics::Installers::GameAnalyticsInstaller>();
    container.BindInterfacesTo<Analytics::Services::LevelAnalyticsDataProvider>();
    container.Bind<Reward::Services::IGameRewardService>().To<Reward::Services::GameRewardService>();
    container.Bind<Reward::Commands::GiveFlyRewardCommand>();
    container.BindInterfacesAndSelfTo<Analytics::Services::SessionCountController>().NonLazy();
    container.BindInterfacesAndSelfTo<Meta::Data::Providers::PlayerCurrencyProvider>().NonLazy();
    // The quest hub outlives scenes: missions listen to it across them.
    container.Install<Meta::Quests::Installers::QuestsInstaller>();
}

}  // namespace Infrastructure::Installers
