#include "Infrastructure/Installers/MainSceneInstaller.h"

#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/FX/VfxFactory.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Game/Player/Providers/PlayerParametersProvider.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Game/Planet/Providers/PlanetConfigProvider.h"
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
    // InjectEcsData: itself, at start
    // MainAspectProvider: itself, at start
    container.BindInterfacesAndSelfTo<Game::Player::Providers::PlayerParametersProvider>().NonLazy();
    // CamerasProvider: interfaces and itself, at start
    container.BindInterfacesAndSelfTo<Game::Resources::Providers::PlayerResourcesProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Fuel::Providers::FuelConsumeProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Blocks::Providers::BlocksConfigsProvider>().NonLazy();
    // ConfigsContainerForEcs: interfaces and itself, at start
    container.BindInterfacesAndSelfTo<Game::FX::VfxFactory>().NonLazy();
    // PlanetDisposeService: itself, at start
    // PlanetViewProvider: interfaces and itself, at start
    // VibrationEcsWrapper: interfaces and itself
    // GlowCameraController: interfaces and itself
    // GlareMaterialService: interfaces and itself
    // EcsBootstrap: interfaces and itself, at start
    container.BindInterfacesAndSelfTo<GameSceneInitializer>().NonLazy();
    // CompleteLevelController: interfaces and itself
}

}  // namespace Infrastructure::Installers
