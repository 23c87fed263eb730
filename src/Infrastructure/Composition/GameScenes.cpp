#include "Infrastructure/Composition/GameScenes.h"

#include "Game/Blocks/Pools/BlockPoolInstaller.h"
#include "Game/Common/Physics/RunPhysicsInstaller.h"
#include "Game/Planet/Installers/PlanetsDataBaseInstaller.h"
#include "Game/Planet/View/PlanetViewTemplates.h"
#include "Infrastructure/Installers/AppInstaller.h"
#include "Infrastructure/Installers/ConfigsInstaller.h"
#include "Infrastructure/Installers/GlobalCancellationTokenInstaller.h"
#include "Infrastructure/Installers/LoadingSceneInstaller.h"
#include "Infrastructure/Installers/LobbySceneInstaller.h"
#include "Infrastructure/Installers/MainSceneInstaller.h"
#include "Infrastructure/Installers/SaveSystemInstaller.h"
#include "Infrastructure/Installers/SceneTransitionInstaller.h"
#include "Infrastructure/Installers/TimeServiceInstaller.h"
#include "Infrastructure/Installers/WindowsServiceInstaller.h"
#include "Infrastructure/Scenes.h"
#include "Loading/Installers/LoadingServicesInstaller.h"
#include "Loading/View/LoadingSceneView.h"
#include "Meta/StartData/Installers/MetaStartDataInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/Resources.h"

namespace Infrastructure::Composition {

using namespace Installers;

void InstallApplication(di::Container& container,
                        const SaveSystem::SerializerSettingsProvider::TypeRegistration& savedTypes) {
    container.Install<AppInstaller>();
    container.Install<SaveSystemInstaller>(savedTypes);
    container.Install<WindowsServiceInstaller>();
    container.Install<TimeServiceInstaller>();
    container.Install<ConfigsInstaller>();
    container.Install<Game::Planet::Installers::PlanetsDataBaseInstaller>();
    container.Install<Meta::StartData::Installers::MetaStartDataInstaller>();
    container.Install<SceneTransitionInstaller>();
    container.Install<GlobalCancellationTokenInstaller>();
    // Before the block pools: their colliders live in this world.
    container.Install<Game::Common::Physics::RunPhysicsInstaller>();
    // Stand-ins for consent, haptics and the block pools until their installers land.
    container.Install<Loading::Installers::LoadingServicesInstaller>();
    Game::Planet::View::PlanetViewTemplates::Register();
    container.Install<Game::Blocks::Pools::BlockPoolInstaller>(std::vector<std::shared_ptr<engine::Prefab>>{
        engine::Resources::FindPrefab(Game::Planet::View::PlanetViewTemplates::BlockPath)});
    // rate-us, ads, statistics, consent and debug-menu installers join here
}

namespace {

// Every scene also gets a cancellation service of its own for the pools it binds.
template <class TSceneInstaller>
void InstallScene(di::Container& container) {
    container.Install<TSceneInstaller>();
    container.Install<GlobalCancellationTokenInstaller>();
}

}  // namespace

std::vector<SceneDefinition> GameScenes() {
    return {
        {Scenes::Loading, Scenes::LoadingIndex, &InstallScene<LoadingSceneInstaller>, &Loading::View::LoadingSceneView::Build},
        {Scenes::Lobby, Scenes::LobbyIndex, &InstallScene<LobbySceneInstaller>},
        {Scenes::Game, Scenes::GameIndex, &InstallScene<MainSceneInstaller>},
    };
}

}  // namespace Infrastructure::Composition
