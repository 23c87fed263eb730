#include "Game/Planet/Ecs/Systems/PlanetCreateSystem.h"

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/MainAspect.h"
#include "Game/Planet/Providers/PlanetConfigProvider.h"
#include "Game/Planet/Providers/PlanetViewProvider.h"
#include "Game/Planet/Services/PlanetLevelFactory.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"

namespace Game::Planet::Ecs::Systems {

PlanetCreateSystem::PlanetCreateSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group)
    : _aspect(aspect), _group(group), _planetConfigProvider(group.GetService<Providers::PlanetConfigProvider>()),
      _configs(group.GetService<::Ecs::ConfigsContainerForEcs>()),
      _planetViewProvider(group.GetService<Providers::PlanetViewProvider>()),
      _levelFactory(group.GetService<Services::PlanetLevelFactory>()) {}

void PlanetCreateSystem::Init() {
    // Like the other views of the run: without its services the run goes on without a planet.
    if (!_planetConfigProvider || !_planetViewProvider || !_levelFactory) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("No planet services for the run: no planet");
        return;
    }
    const auto& config = _planetConfigProvider->CurrentConfig();
    if (!config) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("No planet chosen for the run: no planet");
        return;
    }

    const Data::LevelLayout layout = _levelFactory->LoadLayout(config->Id());
    View::PlanetView* view = _levelFactory->Instantiate(layout);

    ecs::Entity entity = ecs::NullEntity;
    _aspect.Planet.NewEntity(entity).View = view;

    auto aspect = _group.GetWorld().GetAspectShared<::Ecs::MainAspect>();
    view->Creator()->CreatePlanet(aspect, _configs, _levelFactory->SceneToken());
    _planetViewProvider->SetPlanetView(view);
}

}  // namespace Game::Planet::Ecs::Systems
