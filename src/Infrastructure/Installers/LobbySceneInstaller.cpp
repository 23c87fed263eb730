#include "Infrastructure/Installers/LobbySceneInstaller.h"

#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Game/Player/Providers/PlayerParametersProvider.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/MetaSceneBootstrap.h"
#include "Meta/Modules/Installers/ModulesInstaller.h"
#include "Meta/RecipeExecution/Installers/RecipeExecutionInstaller.h"
#include "Meta/RewardsClaim/Installers/RewardClaimInstaller.h"
#include "Meta/Talents/Installers/TalentsInstaller.h"
#include "packages/windows/IWindowService.h"
#include "Infrastructure/UserProfile/InitializePlayerDataController.h"
#include "platform/di/Container.h"

namespace Infrastructure::Installers {

// In this order. A commented line is a binding whose class is not written yet; it
// becomes code at its place when the class lands.
void LobbySceneInstaller::InstallBindings(di::Container& container) {
    container.Install<Commands::CommandsInstaller>();
    container.BindInterfacesTo<MetaSceneBootstrap>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Player::Providers::PlayerParametersProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Camera::Providers::CamerasProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Resources::Providers::PlayerResourcesProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Fuel::Providers::FuelConsumeProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<UserProfile::InitializePlayerDataController>().NonLazy();
    // After the seeding, which asks it about start talents, and the resources it watches.
    container.Install<Meta::Talents::Installers::TalentsInstaller>();
    // After the talents, whose core levels the drone parameters read.
    container.Install<Meta::Modules::Installers::ModulesInstaller>();
    container.Install<Meta::RewardsClaim::Installers::RewardClaimInstaller>();
    // Crafting and melting run in the lobby, window open or not; they use the talents.
    container.Install<Meta::RecipeExecution::Installers::RecipeExecutionInstaller>();
    // LobbyActionTransmitter: itself
    container.BindInterfacesAndSelfTo<Game::Blocks::Providers::BlocksConfigsProvider>();
    // LobbyService: interfaces and itself
}

}  // namespace Infrastructure::Installers
