#include "Infrastructure/Installers/MainSceneInstaller.h"

#include "Game/FX/VfxFactory.h"
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/GameSceneInitializer.h"
#include "platform/di/Container.h"

namespace Infrastructure::Installers {

// In this order: the profile is seeded before any provider reads it. A commented line
// is a binding whose class is not written yet; it becomes code at its place when the
// class lands.
void MainSceneInstaller::InstallBindings(di::Container& container) {
    // InitializePlayerDataController: interfaces and itself, at start
    // ExtendedUserProfile: itself, also resolved as the container's UserProfile
    container.Install<Commands::CommandsInstaller>();
    // PlanetConfigProvider: interfaces and itself, at start
    // ScreenEffectsMediator: interfaces and itself
    // InjectEcsData: itself, at start
    // MainAspectProvider: itself, at start
    // PlayerParametersProvider: interfaces and itself, at start
    // CamerasProvider: interfaces and itself, at start
    // PlayerResourcesProvider: interfaces and itself, at start
    // FuelConsumeProvider: interfaces and itself, at start
    // BlocksConfigsProvider: interfaces and itself, at start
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
