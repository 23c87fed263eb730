#include "Infrastructure/Installers/MainSceneInstaller.h"

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/EcsBootstrap.h"
#include "Ecs/InjectEcsData.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/Blocks/Pools/BlockPool.h"
#include "Game/Blocks/Pools/BlockPoolsInitializer.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/FX/VfxFactory.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Game/Player/Providers/PlayerParametersProvider.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Game/MotherShip/Configs/MotherShipConfig.h"
#include "Game/Planet/Providers/PlanetConfigProvider.h"
#include "Game/Planet/Providers/PlanetViewProvider.h"
#include "Game/Planet/Services/PlanetDisposeService.h"
#include "Game/Planet/Services/PlanetLevelFactory.h"
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/GameSceneInitializer.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Infrastructure/UserProfile/InitializePlayerDataController.h"
#include "platform/di/Container.h"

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
    // ScreenEffectsMediator: interfaces and itself
    container.Bind<Ecs::InjectEcsData>().NonLazy();
    container.Bind<Ecs::MainAspectProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Player::Providers::PlayerParametersProvider>().NonLazy();
    // CamerasProvider: interfaces and itself, at start
    container.BindInterfacesAndSelfTo<Game::Resources::Providers::PlayerResourcesProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Fuel::Providers::FuelConsumeProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Blocks::Providers::BlocksConfigsProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Ecs::ConfigsContainerForEcs>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::FX::VfxFactory>().NonLazy();
    // Also under its interface: the lobby command asks for it by that.
    container.BindInterfacesAndSelfTo<Game::Planet::Services::PlanetDisposeService>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Planet::Providers::PlanetViewProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Planet::Services::PlanetLevelFactory>().NonLazy();
    // VibrationEcsWrapper: interfaces and itself
    // GlowCameraController: interfaces and itself
    // GlareMaterialService: interfaces and itself
    container.BindInterfacesAndSelfTo<Ecs::EcsBootstrap>().NonLazy();
    container.BindInterfacesAndSelfTo<GameSceneInitializer>().NonLazy();
    // CompleteLevelController: interfaces and itself
}

}  // namespace Infrastructure::Installers
