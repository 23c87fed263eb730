#include "Game/Planet/Ecs/Systems/PlanetCreateSystem.h"

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/MainAspect.h"
#include "Game/Planet/Providers/PlanetConfigProvider.h"
#include "Game/Planet/Providers/PlanetViewProvider.h"
#include "Game/Planet/Services/PlanetLevelFactory.h"
#include "Game/Planet/Services/PlanetUnavailableError.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"

#include <exception>
#include <string>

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
    // A run without its planet is a dead end: the scene goes back to the lobby instead.
    if (!config) {
        const std::string id = _planetConfigProvider->RequestedPlanetId();
        throw Services::PlanetUnavailableError(
            id, id.empty() ? "no planet is chosen for the run" : "it is not in the planet database");
    }

    View::PlanetView* view = nullptr;
    try {
        const Data::LevelLayout layout = _levelFactory->LoadLayout(config->Id());
        view = _levelFactory->Instantiate(layout);
    } catch (const std::exception& e) {
        throw Services::PlanetUnavailableError(config->Id(), std::string("its level cannot be built: ") + e.what());
    }

    ecs::Entity entity = ecs::NullEntity;
    _aspect.Planet.NewEntity(entity).View = view;

    auto aspect = _group.GetWorld().GetAspectShared<::Ecs::MainAspect>();
    view->Creator()->CreatePlanet(aspect, _configs, _levelFactory->SceneToken());
    _planetViewProvider->SetPlanetView(view);
}

}  // namespace Game::Planet::Ecs::Systems
