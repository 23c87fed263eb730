#include "Infrastructure/Installers/MainSceneInstaller.h"

#include "Analytics/Services/GamePlayTimeUpdater.h"
#include "Analytics/Services/IGameAnalytics.h"
#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/EcsBootstrap.h"
#include "Ecs/InjectEcsData.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/Blocks/Pools/BlockPool.h"
#include "Game/Blocks/Pools/BlockPoolsInitializer.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/Camera/Services/GlareMaterialService.h"
#include "Game/Camera/Services/GlowCameraController.h"
#include "Game/FX/VfxFactory.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Game/Hud/Services/GameHUDController.h"
#include "Game/Input/Providers/InputConfigsForEcs.h"
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"
#include "Game/Modules/Services/ActiveModulesEcsData.h"
#include "Game/Modules/Services/ProfileActiveModulesSource.h"
#include "Game/MotherShip/Configs/MotherShipConfig.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Planet/Providers/PlanetConfigProvider.h"
#include "Game/Planet/Providers/PlanetViewProvider.h"
#include "Game/Planet/Services/PlanetDisposeService.h"
#include "Game/Planet/Services/PlanetLevelFactory.h"
#include "Game/PlayTime/Services/PlayTimeEcsData.h"
#include "Game/Player/Providers/PlayerParametersProvider.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Game/ResultScreen/Services/ResultScreenService.h"
#include "Game/ScreenEffects/Services/ScreenEffectsMediator.h"
#include "Game/Talents/Services/OpenedTalentsEcsData.h"
#include "Game/Talents/Services/ProfileOpenedTalentsSource.h"
#include "Game/Vibrations/Services/VibrationEcsWrapper.h"
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/GameSceneInitializer.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Infrastructure/UserProfile/InitializePlayerDataController.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Modules/Services/IModulesService.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "packages/windows/IWindowService.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/di/Container.h"
#include "platform/physics2d/Physics2D.h"

namespace Infrastructure::Installers {

// In this order: the profile is seeded before any provider reads it. A commented line
// is a binding whose class is not written yet; it becomes code at its place when the
// class lands.
void MainSceneInstaller::InstallBindings(di::Container& container) {
    container.BindInterfacesAndSelfTo<UserProfile::InitializePlayerDataController>().NonLazy();
    container.Bind<UserProfile::ExtendedUserProfile>().FromFactory([](di::Container& c) {
        return std::static_pointer_cast<UserProfile::ExtendedUserProfile>(c.Resolve<userprofile::UserProfile>());
    });
    container.Install<Commands::CommandsInstaller>();
    container.BindInterfacesAndSelfTo<Game::Planet::Providers::PlanetConfigProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::ScreenEffects::Services::ScreenEffectsMediator>();
    container.Bind<::Ecs::InjectEcsData>().NonLazy();
    container.Bind<::Ecs::MainAspectProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Player::Providers::PlayerParametersProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Camera::Providers::CamerasProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Resources::Providers::PlayerResourcesProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Fuel::Providers::FuelConsumeProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Blocks::Providers::BlocksConfigsProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<::Ecs::ConfigsContainerForEcs>().NonLazy();
    // The input systems' configurations, beside the other configurations of the run.
    container.BindInterfacesAndSelfTo<Game::Input::Providers::InputConfigsForEcs>().NonLazy();
    // What the run reads of the opened talents, the active modules and the play time.
    container.BindInterfacesTo<Game::Talents::Services::ProfileOpenedTalentsSource>();
    container.BindInterfacesTo<Game::Modules::Services::ProfileActiveModulesSource>();
    container.Bind<Analytics::Services::GamePlayTimeUpdater>();
    container.Bind<Game::Talents::Services::OpenedTalentsEcsData, ::Ecs::IEcsInjectable>();
    container.Bind<Game::Modules::Services::ActiveModulesEcsData, ::Ecs::IEcsInjectable>();
    container.Bind<Game::PlayTime::Services::PlayTimeEcsData, ::Ecs::IEcsInjectable>();
    container.BindInterfacesAndSelfTo<Game::FX::VfxFactory>().NonLazy();
    // Also under its interface: the lobby command asks for it by that.
    container.BindInterfacesAndSelfTo<Game::Planet::Services::PlanetDisposeService>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Planet::Providers::PlanetViewProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Planet::Services::PlanetLevelFactory>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Vibrations::Services::VibrationEcsWrapper>();
    container.BindInterfacesAndSelfTo<Game::Camera::Services::GlowCameraController>();
    container.BindInterfacesAndSelfTo<Game::Camera::Services::GlareMaterialService>();
    container.BindInterfacesAndSelfTo<::Ecs::EcsBootstrap>().NonLazy();
    // Built from this container: the HUD window it opens is injected from it.
    container.BindInterfacesAndSelfTo<GameSceneInitializer>()
        .FromFactory([](di::Container& c) { return GameSceneInitializer::FromContainer(c); })
        .NonLazy();
    container.BindInterfacesAndSelfTo<Game::LevelCompletion::Controllers::CompleteLevelController>();
    // The run's HUD and where a finished run goes; both created on first use.
    container.BindInterfacesAndSelfTo<Game::Hud::Services::GameHUDController>();
    container.Bind<Game::ResultScreen::Services::ResultScreenService>();
}

}  // namespace Infrastructure::Installers
