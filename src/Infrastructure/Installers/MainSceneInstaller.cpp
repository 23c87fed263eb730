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
#include "Game/LaserRay/Configs/LaserRayConfig.h"
#include "Game/LaserRay/Installers/LaserRayInstaller.h"
#include "Game/LaserRay/View/LaserRayViewTemplate.h"
#include "Game/Orbs/Configs/OrbsConfig.h"
#include "Game/Orbs/Installers/OrbInstaller.h"
#include "Game/Orbs/View/OrbViewTemplate.h"
#include "Game/Rockets/Configs/RocketsConfig.h"
#include "Game/Rockets/Installers/RocketsInstaller.h"
#include "Game/Rockets/View/RocketViewTemplate.h"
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
#include "Game/FlyCoins/Configs/FlyResourceConfig.h"
#include "Game/FlyCoins/Installers/FlyCoinsInstaller.h"
#include "Game/ResultScreen/Configs/ResultScreenConfig.h"
#include "Game/ResultScreen/Installers/ResultScreenInstaller.h"
#include "Game/ScreenEffects/Services/ScreenEffectsMediator.h"
#include "Game/Talents/Services/OpenedTalentsEcsData.h"
#include "Game/Talents/Services/ProfileOpenedTalentsSource.h"
#include "Game/Vibrations/Services/VibrationEcsWrapper.h"
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/GameSceneInitializer.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Infrastructure/UserProfile/InitializePlayerDataController.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Modules/Installers/ModulesInstaller.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Talents/Installers/TalentsInstaller.h"
#include "Meta/Trophies/Installers/TrophyGameInstaller.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "Meta/Tutorials/Installers/TutorialGameInstaller.h"
#include "packages/savesystem/DataIntegration.h"
#include "packages/windows/IWindowService.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/di/Container.h"
#include "platform/engine/Resources.h"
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
    // The same rules as in the lobby: the run reads the opened talents through it.
    container.Install<Meta::Talents::Installers::TalentsInstaller>();
    // The planet's module rewards and the active modules of the run go through it.
    container.Install<Meta::Modules::Installers::ModulesInstaller>();
    // The run parks block experience in the track's buffer; the scene's start applies an earlier one.
    container.Install<Meta::Trophies::Installers::TrophyGameInstaller>();
    container.BindInterfacesAndSelfTo<Game::Blocks::Providers::BlocksConfigsProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<::Ecs::ConfigsContainerForEcs>().NonLazy();
    // The input systems' configurations, beside the other configurations of the run.
    container.BindInterfacesAndSelfTo<Game::Input::Providers::InputConfigsForEcs>().NonLazy();
    // What the run reads of the opened talents, the active modules and the play time.
    container.BindInterfacesTo<Game::Talents::Services::ProfileOpenedTalentsSource>();
    container.BindInterfacesTo<Game::Modules::Services::ProfileActiveModulesSource>();
    container.Bind<Game::Talents::Services::OpenedTalentsEcsData, ::Ecs::IEcsInjectable>();
    container.Bind<Game::Modules::Services::ActiveModulesEcsData, ::Ecs::IEcsInjectable>();
    container.Bind<Game::PlayTime::Services::PlayTimeEcsData, ::Ecs::IEcsInjectable>();
    container.BindInterfacesAndSelfTo<Game::FX::VfxFactory>().NonLazy();
    container.Install<Game::LaserRay::Installers::LaserRayInstaller>(
        std::make_shared<Game::LaserRay::Configs::LaserRayConfig>(Game::LaserRay::Configs::LaserRayConfig{
            engine::Resources::FindPrefab(Game::LaserRay::View::LaserRayViewTemplate::Path)}));
    container.Install<Game::Rockets::Installers::RocketsInstaller>(
        std::make_shared<Game::Rockets::Configs::RocketsConfig>(Game::Rockets::Configs::RocketsConfig{
            engine::Resources::FindPrefab(Game::Rockets::View::RocketViewTemplate::Path)}));
    container.Install<Game::Orbs::Installers::OrbInstaller>(std::make_shared<Game::Orbs::Configs::OrbsConfig>(
        Game::Orbs::Configs::OrbsConfig{engine::Resources::FindPrefab(Game::Orbs::View::OrbViewTemplate::Path)}));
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
    // The run's HUD, created on first use; the result screen and the coins it flies.
    container.BindInterfacesAndSelfTo<Game::Hud::Services::GameHUDController>();
    // The result screen asks it whether the core-gameplay tutorial is done.
    container.Install<Meta::Tutorials::Installers::TutorialGameInstaller>();
    container.Install<Game::ResultScreen::Installers::ResultScreenInstaller>(
        container.Resolve<Game::ResultScreen::Configs::ResultScreenConfig>());
    container.Install<Game::FlyCoins::Installers::FlyCoinsInstaller>(
        container.Resolve<Game::FlyCoins::Configs::FlyResourceConfig>());
}

}  // namespace Infrastructure::Installers
